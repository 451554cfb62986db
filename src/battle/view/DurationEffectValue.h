#pragma once

#include <cstdint>

#include "framework/animation/ZoAnimation.h"
#include "world/ImageProcess.h"

namespace dusk {

/// An image effect that lasts until its stop request comes: a colour, an opacity or a particle effect.
struct DurationEffectValue {
    static DurationEffectValue createWithColor(const ImageProcess& process, Color3 color) {
        return {.process = process, .color = color};
    }
    static DurationEffectValue createWithAlpha(const ImageProcess& process, std::uint8_t alpha) {
        return {.process = process, .alpha = alpha};
    }
    static DurationEffectValue createWithAnimation(const ImageProcess& process, ZoAnimation* animation) {
        return {.process = process, .animation = animation};
    }

    /// Whether `stop` names this effect and comes from whoever started it.
    bool isEndedBy(const ImageProcess& stop) const {
        return stop.source == process.source && stop.requester == process.requester && stop.name == process.name;
    }

    ImageProcess process;
    Color3 color = colors::white;
    std::uint8_t alpha = 255;
    RefPtr<ZoAnimation> animation{};
};

}  // namespace dusk
