/*
 * Reads an emitter dictionary into plain settings and draws random values from the spreads in
 * them. fromDictionary builds its key names from a stem and a suffix, so one lambda covers a whole
 * family of keys. The spreads are stored undrawn; Particle::spawn draws from them anew for each
 * particle, and a ColorSpread draws its channels through Spread.
 */
#include "engine/particles/EmitterSettings.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/files/Plist.h"

namespace dusk {

float Spread::draw() const {
    // With value 10 and variance 3 the result lies from 7 to 13. A variance of 0 takes no number
    // from the random sequence.
    return variance == 0 ? value : value + variance * random::signedUnit();
}

Color4F ColorSpread::draw() const {
    // The clamp is needed because a variance can reach past the range: 0.9 with variance 0.3 may
    // draw 1.2, which becomes 1.
    const auto channel = [](Spread spread) { return std::clamp(spread.draw(), 0.f, 1.f); };
    return {channel(r), channel(g), channel(b), channel(a)};
}

EmitterSettings EmitterSettings::fromDictionary(const PlistDict& dictionary) {
    const auto number = [&](const std::string& key) { return dictionary[key].asFloat(); };
    const auto point = [&](const std::string& key) { return Vec2{number(key + "x"), number(key + "y")}; };
    const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };
    const auto color = [&](const std::string& key) {
        const auto channel = [&](const char* name) {
            // The variance goes before the channel name: startColorRed pairs with
            // startColorVarianceRed.
            return Spread{number(key + name), number(key + "Variance" + name)};
        };
        return ColorSpread{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    };
    // The two acceleration spreads are read by hand because their variance keys shorten the stem,
    // which the spread lambda cannot build. An emitterType other than 1 means gravity mode.
    return {
        .capacity = dictionary["maxParticles"].asInt(),
        .duration = number("duration"),
        .mode = dictionary["emitterType"].asInt() == 1 ? Mode::radius : Mode::gravity,
        .position = point("sourcePosition"),
        .positionVariance = point("sourcePositionVariance"),
        .life = spread("particleLifespan"),
        .angle = spread("angle"),
        .startSize = spread("startParticleSize"),
        .endSize = spread("finishParticleSize"),
        .startSpin = spread("rotationStart"),
        .endSpin = spread("rotationEnd"),
        .startColor = color("startColor"),
        .endColor = color("finishColor"),
        .gravity = point("gravity"),
        .speed = spread("speed"),
        .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
        .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
        .yFlip = number("yCoordFlipped") < 0 ? -1.f : 1.f,
        .startRadius = spread("maxRadius"),
        .endRadius = spread("minRadius"),
        .degreesPerSecond = spread("rotatePerSecond"),
        .blend =
            BlendFunc::fromNumbers(dictionary["blendFuncSource"].asInt(), dictionary["blendFuncDestination"].asInt()),
        .textureName = dictionary["textureFileName"].asString(),
    };
}

}  // namespace dusk
