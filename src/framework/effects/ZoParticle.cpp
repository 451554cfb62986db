/*
 * Works out, at birth, the range in which a particle's colour and size may move, and at each step
 * turns them back at its ends.
 */
#include "framework/effects/ZoParticle.h"

#include <algorithm>

namespace dusk {

ZoParticle::Extra ZoParticle::Extra::of(const Particle& particle, bool endless, Vec2 birthplace) {
    const auto bounds = [&](float start, float rate) {
        // A start of 1 with a rate of -0.5 over 2 seconds ends at 0. The end may lie on either
        // side of the start, hence the min and max.
        const float end = start + rate * particle.timeToLive;
        return Bounds{std::min(start, end), std::max(start, end)};
    };
    return {endless,
            birthplace,
            bounds(particle.color.r, particle.colorRate.r),
            bounds(particle.color.g, particle.colorRate.g),
            bounds(particle.color.b, particle.colorRate.b),
            bounds(particle.color.a, particle.colorRate.a),
            bounds(particle.size, particle.sizeRate)};
}

void ZoParticle::Extra::swing(Particle& particle) const {
    const auto swingChannel = [](Bounds bounds, float& value, float& rate) {
        // A value that overshot is turned only once: its rate then points back inside, so turn()
        // leaves it alone in the next step even if it is still outside.
        bounds.turn(value, rate);
        value = std::clamp(value, 0.f, 1.f);
    };
    swingChannel(red, particle.color.r, particle.colorRate.r);
    swingChannel(green, particle.color.g, particle.colorRate.g);
    swingChannel(blue, particle.color.b, particle.colorRate.b);
    swingChannel(alpha, particle.color.a, particle.colorRate.a);
    size.turn(particle.size, particle.sizeRate);
    particle.size = std::max(0.f, particle.size);
}

}  // namespace dusk
