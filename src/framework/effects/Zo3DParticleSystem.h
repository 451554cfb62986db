#pragma once

#include "framework/effects/ZoModifiedParticleSystem.h"

namespace dusk {

/// An emitter that is drawn tilted about its x axis, so that a ring lies on the ground.
class Zo3DParticleSystem : public ZoModifiedParticleSystem {
public:
    /// Null when the dictionary is refused.
    static Zo3DParticleSystem* create(const PlistDict& dictionary);

    float getRotationX() const { return rotationX_; }
    void setRotationX(float degrees) { rotationX_ = degrees; }

    Zo3DParticleSystem* clone() const override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    float rotationX_ = 0;
};

}  // namespace dusk
