#pragma once

#include "support/Canvas.h"

/// Small effect files for tests and benchmarks. They use "dot.png", which `Canvas::softDot` can supply.
namespace dusk::effectFiles {

/// An endless emitter of ten white particles that stand still for a second, with `changes`.
inline PlistDict emitter(std::initializer_list<PlistDict::Entry> changes = {}) {
    PlistDict base = dict({{"maxParticles", "10"},
                           {"duration", "-1"},
                           {"particleLifespan", "1"},
                           {"positionType", "1"},
                           {"startParticleSize", "16"},
                           {"finishParticleSize", "-1"},
                           {"blendFuncSource", "770"},
                           {"blendFuncDestination", "1"},
                           {"textureFileName", "dot.png"}});
    for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) {
        base.set(std::string("startColor") + channel, "1");
        base.set(std::string("finishColor") + channel, "1");
    }
    return dict(changes, base);
}

/// A trail that runs from solid white to clear blue, with `changes`.
inline PlistDict trail(std::initializer_list<PlistDict::Entry> changes = {}) {
    return dict(changes, dict({{"startColorRed", "1"},
                               {"startColorGreen", "1"},
                               {"startColorBlue", "1"},
                               {"startColorAlpha", "1"},
                               {"finishColorBlue", "1"},
                               {"blendFuncSource", "1"},
                               {"blendFuncDestination", "771"},
                               {"textureFileName", "dot.png"}}));
}

inline PlistDict effect(PlistArray emitters, std::initializer_list<PlistDict::Entry> more = {}) {
    return dict(more, dict({{"particleSystem", std::move(emitters)}}));
}

}  // namespace dusk::effectFiles
