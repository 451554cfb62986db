#pragma once

#include <cmath>

#include "engine/particles/EmitterSettings.h"

namespace dusk {

/// One particle, in its emitter's coordinates. Every rate is per second.
struct Particle {
    /// Draws a new particle whose rates take it to its end values in `timeToLive`. With no time to live it is blank.
    static Particle spawn(const EmitterSettings& settings, float timeToLive);

    /// Gravity mode: speeds up by gravity, away from the origin and along `tangent`, and moves.
    void fly(const EmitterSettings& settings, Vec2 outward, Vec2 tangent, float dt) {
        velocity += (settings.gravity + outward * radialAcceleration + tangent * tangentialAcceleration) * dt;
        position += velocity * (dt * settings.yFlip);
    }

    /// Radius mode: moves along its spiral.
    void orbit(float dt) {
        angle += angularSpeed * dt;
        radius += radiusRate * dt;
        position = {-std::cos(angle) * radius, -std::sin(angle) * radius};
    }

    /// Changes colour, size and rotation at their rates, without limits.
    void age(float dt) {
        color = {color.r + colorRate.r * dt, color.g + colorRate.g * dt, color.b + colorRate.b * dt,
                 color.a + colorRate.a * dt};
        size += sizeRate * dt;
        rotation += rotationRate * dt;
    }

    float timeToLive = 0;
    Vec2 position;
    Color4F color{0, 0, 0, 0}, colorRate{0, 0, 0, 0};
    float size = 0, sizeRate = 0;
    float rotation = 0, rotationRate = 0;  ///< degrees, clockwise

    Vec2 velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;

    float angle = 0, angularSpeed = 0;  ///< radians
    float radius = 0, radiusRate = 0;
};

}  // namespace dusk
