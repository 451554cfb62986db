/*
 * Builds, copies and draws an emitter whose tilt lives only in the drawing transform, so the
 * particles are stepped as if it lay flat.
 */
#include "framework/effects/Zo3DParticleSystem.h"

#include <cmath>

namespace dusk {

Zo3DParticleSystem* Zo3DParticleSystem::create(const PlistDict& dictionary) {
    auto* emitter = makeAutoreleased<Zo3DParticleSystem>();
    return emitter->initWithDictionary(dictionary) ? emitter : nullptr;
}

Zo3DParticleSystem* Zo3DParticleSystem::clone() const {
    auto* copy = makeAutoreleased<Zo3DParticleSystem>();
    copy->initWithCopyData(*this);
    // initWithCopyData() covers the base emitter's data only, so the tilt is carried over by hand.
    copy->rotationX_ = rotationX_;
    return copy;
}

void Zo3DParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    // Seen without perspective, a turn about the x axis only shortens y.
    const Affine tilt{.d = std::cos(toRadians(rotationX_))};
    // At 60 degrees the factor is 0.5, and a round ring is drawn half as high as it is wide.
    ZoModifiedParticleSystem::draw(renderer, toWorld * tilt);
}

}  // namespace dusk
