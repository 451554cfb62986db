#pragma once

#include "engine/core/Saturate.h"

/// How the battlefield is laid onto the battle view: what is drawn over what, and how far up.
namespace dusk::depth {

constexpr int backgrounds = -10000;  ///< plus the layer's own order
constexpr int ground = -10010;       ///< shadows and ground effects
constexpr int groundMarks = -10009;
constexpr int gauges = -4000;

/// An object further up the field stands behind.
inline int ofObjectAt(float y) {
    return toInt(-5000 - y);
}

/// The field is seen at a slant: this many pixels up the screen for each one of its y and z.
constexpr float slant = 0.7f;

}  // namespace dusk::depth
