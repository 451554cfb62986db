#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace dusk {

/// Names one touch from its beginning to its end. Never reused, so it is safe to remember.
using TouchId = int;
constexpr TouchId noTouch = 0;

/// One finger on the screen, in design pixels.
struct Touch {
    TouchId id = noTouch;
    Vec2 location{};
    Vec2 previousLocation{};
    Vec2 startLocation{};

    Vec2 delta() const { return location - previousLocation; }
};

using Touches = std::span<const Touch>;

}  // namespace dusk
