#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"

namespace dusk {

class PlistDict;

/// A value that each particle draws for itself, evenly from `value` - `variance` to `value` + `variance`.
struct Spread {
    float value = 0;
    float variance = 0;

    float draw() const;
};

struct ColorSpread {
    Spread r, g, b, a;

    /// Each channel is held to 0 to 1.
    Color4F draw() const;
};

/// What an emitter dictionary in the common particle format says. Angles are degrees, times seconds.
struct EmitterSettings {
    enum class Mode { gravity, radius };

    static constexpr float endlessDuration = -1;
    /// As an end size or end radius: stay at the start value.
    static constexpr float sameAsStart = -1;

    /// A missing key reads as 0.
    static EmitterSettings fromDictionary(const PlistDict& dictionary);

    int capacity = 0;
    float duration = 0;
    Mode mode = Mode::gravity;
    Vec2 position;  ///< of the emitter in its parent
    Vec2 positionVariance;
    Spread life, angle;
    Spread startSize, endSize;
    Spread startSpin, endSpin;
    ColorSpread startColor, endColor;

    // Gravity mode
    Vec2 gravity;
    Spread speed, radialAcceleration, tangentialAcceleration;
    float yFlip = 1;  ///< -1 for a file made with y pointing down

    // Radius mode
    Spread startRadius, endRadius, degreesPerSecond;

    BlendFunc blend;
    std::string textureName;
};

}  // namespace dusk
