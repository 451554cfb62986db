/*
 * Measures a fade in two halves: the curtain's opacity rises until the midpoint, where advance
 * gives up the scene, and falls after it.
 */
#include "engine/scene/FadeTransition.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dusk {

RefPtr<Scene> FadeTransition::advance(float dt) {
    elapsed_ += dt;
    if (!next_ || elapsed_ < half_) return nullptr;
    // Time is put back to the midpoint, so a long step cannot skip the opening: with half_ at 0.5,
    // an elapsed 0.9 becomes 0.5.
    elapsed_ = half_;
    return std::exchange(next_, nullptr);
}

std::uint8_t FadeTransition::curtainOpacity() const {
    // A fade of no length has no curtain, and the division below would be by zero.
    if (half_ <= 0) return 0;
    // With half_ at 0.5, both 0.25 and 0.75 seconds give 0.5, an opacity of 127.
    const float closed = 1 - std::abs(elapsed_ - half_) / half_;
    return static_cast<std::uint8_t>(255 * std::clamp(closed, 0.0f, 1.0f));
}

}  // namespace dusk
