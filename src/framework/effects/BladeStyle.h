#pragma once

#include "engine/core/Color.h"
#include "engine/render/BlendFunc.h"

namespace dusk {

class PlistDict;

/// The width and colour of a trail at its head and at its tail. Colours have straight alpha.
struct BladeLook {
    float startWidth = 0;
    float endWidth = 0;
    Color4 startColor;
    Color4 finishColor;
};

/// What one entry of an effect file's "bladeSystem" says.
struct BladeStyle {
    /// The factors that thin a dimming trail, once a frame.
    struct ThinFade {
        float startWidthRate = 0;
        float endWidthRate = 0;
        float startAlphaRate = 0;
        float endAlphaRate = 0;

        bool isOn() const { return startWidthRate > 0 || endWidthRate > 0 || startAlphaRate > 0 || endAlphaRate > 0; }
    };

    static BladeStyle fromDictionary(const PlistDict& dictionary);

    int pointLimit = 0;
    int popCount = 1;  ///< points that a dimming trail loses each frame; at least 1
    bool normalPreDraw = false;
    BladeLook look;
    ThinFade thinFade;
    BlendFunc blend;
};

}  // namespace dusk
