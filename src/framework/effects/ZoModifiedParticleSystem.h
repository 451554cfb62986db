#pragma once

#include <optional>

#include "engine/particles/ParticleEmitter.h"
#include "framework/effects/ZoParticle.h"

namespace dusk {

class ZoParticleSystem;

/// One emitter of an effect, stepped by the game's own rules.
///
/// A negative life makes its particles endless: they stay until the emitter is stopped and then fade, while their
/// colour and size swing between the start and end values. With "positionType" 0 particles are free: they are born at
/// rest and stay where they are in the world when the emitter moves on. With "positionRotate" they face the way that
/// the effect travels. When its last particle is gone it leaves its parent, unless its effect is pooled.
class ZoModifiedParticleSystem : public ParticleEmitter {
public:
    /// Null when the dictionary is refused.
    static ZoModifiedParticleSystem* create(const PlistDict& dictionary);

    bool initWithDictionary(const PlistDict& dictionary) override;
    bool initWithTotalParticles(int capacity) override;
    /// A fresh emitter of the same settings, frame and position.
    virtual ZoModifiedParticleSystem* clone() const;

    /// Does nothing: the effect steps its emitters through `_update`, in its own order.
    void update(float /*dt*/) override {}
    void _update(float dt);

    /// Only an emitter with a parent can be stopped.
    void stopSystem() override;
    void resetSystem() override;
    bool isAlive() const { return emitting_ || count_ > 0; }

    void setPositionRotate(bool facesTravel) { positionRotate_ = facesTravel; }
    /// Moves the free particles.
    void setScrollSystemWithDiffScrollPos(Vec2 delta);

protected:
    void initWithCopyData(const ZoModifiedParticleSystem& original);
    void initParticle(size_t index) override;

private:
    /// What is the same for all the particles of one step.
    struct Step {
        float dt;
        float opacity;
        std::optional<float> heading;
    };

    static void copyParticleSystemData(ZoModifiedParticleSystem& to, const ZoModifiedParticleSystem& from);

    void wearCostume();
    ZoParticleSystem* effect() const;
    std::optional<float> takeHeading(const ZoParticleSystem* effect);
    void stepParticles(const Step& step);
    void updateParticle(size_t index, const Step& step);
    void updateQuadWithParticle(size_t index, float opacity);
    bool endsWithLastParticle() const;
    void finish();

    ZoParticle extras_;
    Vec2 worldOrigin_;  ///< kept up only for free particles
    Vec2 lastHolderPosition_;
    bool freeParticles_ = false;
    bool positionRotate_ = false;
    bool stopped_ = false;
};

}  // namespace dusk
