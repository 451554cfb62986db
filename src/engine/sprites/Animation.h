#pragma once

#include <utility>
#include <vector>

#include "engine/sprites/SpriteFrame.h"

namespace dusk {

/// A run of sprite frames, each shown for the same time.
struct Animation : Ref {
    Animation(std::vector<RefPtr<SpriteFrame>> frameList, float secondsPerFrame)
        : frames(std::move(frameList)), frameDelay(secondsPerFrame) {}

    float duration() const { return static_cast<float>(frames.size()) * frameDelay; }

    std::vector<RefPtr<SpriteFrame>> frames;
    float frameDelay;
};

}  // namespace dusk
