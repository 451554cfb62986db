#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace dusk {

/// The progress of `Director::fadeToScene`: a black curtain closes, the scene changes behind it, and it opens again.
class FadeTransition {
public:
    FadeTransition(Scene* next, float seconds) : next_(next), half_(seconds / 2) {}

    /// Hands over the next scene, once, when the curtain has closed.
    RefPtr<Scene> advance(float dt);
    std::uint8_t curtainOpacity() const;
    bool isDone() const { return !next_ && elapsed_ >= 2 * half_; }

private:
    RefPtr<Scene> next_;
    float half_;
    float elapsed_ = 0;
};

}  // namespace dusk
