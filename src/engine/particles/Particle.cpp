/*
 * Draws the starting state of one particle, and the constant rates that carry it to an end state
 * drawn at the same time. Later steps then need no settings for colour, size and rotation, just
 * rate times dt. The mode decides whether the fields for fly or those for orbit are filled; the
 * others stay 0.
 */
#include "engine/particles/Particle.h"

#include <algorithm>

namespace dusk {

Particle Particle::spawn(const EmitterSettings& settings, float timeToLive) {
    Particle p;
    if (timeToLive <= 0) return p;
    // Going from 10 to 30 in 2 seconds gives a rate of 10. The return above keeps the divisor from
    // being 0.
    const auto rate = [timeToLive](float from, float to) { return (to - from) / timeToLive; };

    p.timeToLive = timeToLive;
    p.position = {Spread{0, settings.positionVariance.x}.draw(), Spread{0, settings.positionVariance.y}.draw()};

    p.color = settings.startColor.draw();
    const Color4F end = settings.endColor.draw();
    p.colorRate = {rate(p.color.r, end.r), rate(p.color.g, end.g), rate(p.color.b, end.b), rate(p.color.a, end.a)};

    p.size = std::max(0.f, settings.startSize.draw());
    // Tests the undrawn value, since a variance would move a drawn one off the marker. The rate
    // then stays 0.
    if (settings.endSize.value != EmitterSettings::sameAsStart) {
        p.sizeRate = rate(p.size, std::max(0.f, settings.endSize.draw()));
    }
    p.rotation = settings.startSpin.draw();
    p.rotationRate = rate(p.rotation, settings.endSpin.draw());

    p.angle = toRadians(settings.angle.draw());
    if (settings.mode == EmitterSettings::Mode::gravity) {
        p.velocity = Vec2::fromAngle(p.angle) * settings.speed.draw();
        p.radialAcceleration = settings.radialAcceleration.draw();
        p.tangentialAcceleration = settings.tangentialAcceleration.draw();
    } else {
        p.radius = settings.startRadius.draw();
        if (settings.endRadius.value != EmitterSettings::sameAsStart) {
            p.radiusRate = rate(p.radius, settings.endRadius.draw());
        }
        p.angularSpeed = toRadians(settings.degreesPerSecond.draw());
    }
    return p;
}

}  // namespace dusk
