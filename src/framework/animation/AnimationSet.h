#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/sprites/Animation.h"

namespace dusk {

/// All object animations are drawn at 24 frames a second.
inline constexpr float animationFrameSeconds = 1.f / 24;

/// The animations of one image name, by state name. None of them is empty.
struct AnimationSet : Ref {
    /// Null when the object has no such animation.
    Animation* find(std::string_view name) const {
        const auto found = animations.find(name);
        return found == animations.end() ? nullptr : found->second.get();
    }

    std::map<std::string, RefPtr<Animation>, std::less<>> animations;
};

}  // namespace dusk
