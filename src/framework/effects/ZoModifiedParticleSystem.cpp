/*
 * Steps one emitter's particles under the control of the effect that holds it. _update() records
 * where the emitter is, emits, runs down the duration and then moves, ages and redraws each live
 * particle. Beside the engine's particle array runs a second one, extras_, with the same indices,
 * and both must change together whenever a particle is born or removed. When the last particle of
 * an ending emitter dies, finish() takes it out of its parent unless the effect is pooled.
 */
#include "framework/effects/ZoModifiedParticleSystem.h"

#include <utility>

#include "engine/files/Plist.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "framework/GameContext.h"
#include "framework/effects/EffectBlend.h"
#include "framework/effects/ZoParticleSystem.h"

namespace dusk {
namespace {

constexpr float endlessFadeSeconds = 0.15f;
constexpr int freePositionType = 0;
constexpr std::string_view heroTextureName = "warlock128.png";

}  // namespace

ZoModifiedParticleSystem* ZoModifiedParticleSystem::create(const PlistDict& dictionary) {
    auto* emitter = makeAutoreleased<ZoModifiedParticleSystem>();
    return emitter->initWithDictionary(dictionary) ? emitter : nullptr;
}

bool ZoModifiedParticleSystem::initWithDictionary(const PlistDict& dictionary) {
    // The base call comes first because the lines below adjust the settings that it reads.
    if (!ParticleEmitter::initWithDictionary(dictionary)) return false;
    if (settings_.textureName == heroTextureName) wearCostume();
    freeParticles_ = dictionary["positionType"].asInt() == freePositionType;
    positionRotate_ = dictionary["positionRotate"].asBool();
    if (freeParticles_) settings_.speed.value = 0;
    settings_.blend = effectBlend(settings_.blend);
    return true;
}

void ZoModifiedParticleSystem::wearCostume() {
    const std::string costume = GameContext::get().wornCostume();
    // Without a costume the texture from the file stays.
    if (costume.empty()) return;
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    frames.addSheet("particleSheetWarlock.plist", "particleSheetWarlock.webp");
    setTextureFrame(frames.requireFrame(costume + "128.png"));
}

bool ZoModifiedParticleSystem::initWithTotalParticles(int capacity) {
    if (!ParticleEmitter::initWithTotalParticles(capacity)) return false;
    // One index serves both arrays, so the extras need as many slots as there are particles.
    extras_.init(particles_.size());
    return true;
}

ZoModifiedParticleSystem* ZoModifiedParticleSystem::clone() const {
    auto* copy = makeAutoreleased<ZoModifiedParticleSystem>();
    copy->initWithCopyData(*this);
    return copy;
}

void ZoModifiedParticleSystem::initWithCopyData(const ZoModifiedParticleSystem& original) {
    // The settings must be copied before the next line reads the capacity from them.
    copyParticleSystemData(*this, original);
    initWithTotalParticles(settings_.capacity);
    setTextureFrame(original.getTextureFrame());
}

void ZoModifiedParticleSystem::copyParticleSystemData(ZoModifiedParticleSystem& to,
                                                      const ZoModifiedParticleSystem& from) {
    to.settings_ = from.settings_;
    to.lastHolderPosition_ = from.lastHolderPosition_;
    to.freeParticles_ = from.freeParticles_;
    to.positionRotate_ = from.positionRotate_;
    to.setPosition(from.getPosition());
}

void ZoModifiedParticleSystem::initParticle(size_t index) {
    // A life of -3 marks the particle as endless and still gives 3 seconds as the time in which
    // colour and size go from start to end, so each swing takes about 3 seconds one way. Endless
    // particles do not get the random spread of draw().
    const bool endless = settings_.life.value < 0;
    Particle& particle = particles_[index] =
        Particle::spawn(settings_, endless ? -settings_.life.value : settings_.life.draw());
    if (settings_.mode == EmitterSettings::Mode::radius) {
        // It keeps the same side turned to the centre all the way round.
        particle.rotation = -toDegrees(particle.angle);
        particle.rotationRate = -toDegrees(particle.angularSpeed);
    }
    // Taken last, as the bounds are worked out from the newborn particle's start values and rates.
    extras_[index] = ZoParticle::Extra::of(particle, endless, worldOrigin_);
}

void ZoModifiedParticleSystem::_update(float dt) {
    // Must precede emit(), since a new particle copies this as its birthplace.
    if (freeParticles_) worldOrigin_ = convertToWorldSpace({});
    emit(dt);
    runDuration(dt);
    // While the emitter is hidden its particles stand still, though emission and duration run on.
    if (!isVisible() || count_ == 0) return;

    const ZoParticleSystem* holder = effect();
    const float opacity = holder && holder->isAlphaApply() ? holder->getOpacity() / 255.f : 1;
    stepParticles({dt, opacity, takeHeading(holder)});
}

void ZoModifiedParticleSystem::stepParticles(const Step& step) {
    // Particles that live for less than a step die as fast as they are replaced; the refills must end somewhere.
    size_t refillsLeft = particles_.size();
    for (size_t i = 0; i < count_;) {
        // An endless particle's time is not counted down, because the test stops at the first
        // condition.
        if (extras_[i].endless || (particles_[i].timeToLive -= step.dt) > 0) {
            updateParticle(i++, step);
            continue;
        }
        removeParticle(i);
        // Repeats for the extras what the removal does to the particles: the last one fills the
        // gap. If particle 1 of 5 dies, slot 4 moves to slot 1. The index is not advanced, so the
        // moved particle gets its step too.
        extras_.copyParticle(i, count_);
        // Leaves before the refill below, which could bring an ended emitter back to life.
        if (count_ == 0 && endsWithLastParticle()) return finish();
        if (refillsLeft > 0) {
            --refillsLeft;
            emit(step.dt);
        }
    }
}

void ZoModifiedParticleSystem::updateParticle(size_t index, const Step& step) {
    Particle& particle = particles_[index];
    if (settings_.mode == EmitterSettings::Mode::gravity) {
        // The tangent is the outward direction mirrored, not turned: the effect files are tuned to that.
        const Vec2 outward = particle.position.normalized();
        // For an outward direction of (0, 1) the mirrored tangent is (1, 0), where a quarter turn
        // would give (-1, 0).
        particle.fly(settings_, outward, {outward.y, outward.x}, step.dt);
    } else {
        particle.orbit(step.dt);
    }
    particle.age(step.dt);
    // Ageing can carry a value past its bound, so the swing is checked after it. The heading
    // follows, to override the particle's own rotation, and the quad is written last from the
    // final values.
    extras_[index].swing(particle);
    if (step.heading) particle.rotation = *step.heading;
    updateQuadWithParticle(index, step.opacity);
}

void ZoModifiedParticleSystem::updateQuadWithParticle(size_t index, float opacity) {
    // If the emitter has moved from x = 100 to 130 since the birth, the particle is drawn 30
    // further back and so stays in place in the world. For particles that are not free both values
    // are the same, and nothing is subtracted.
    const Vec2 travelledSinceBirth = worldOrigin_ - extras_[index].birthplace;
    writeQuad(index, particles_[index].position - travelledSinceBirth, opacity);
}

ZoParticleSystem* ZoModifiedParticleSystem::effect() const {
    const Node* batch = getBatchNode();
    // A batched emitter hangs below the batch node, so the effect is one level further up.
    return dynamic_cast<ZoParticleSystem*>(batch ? batch->getParent() : getParent());
}

std::optional<float> ZoModifiedParticleSystem::takeHeading(const ZoParticleSystem* effect) {
    if (!positionRotate_ || !effect || !effect->getParent()) return std::nullopt;
    const Vec2 position = effect->getParent()->getPosition();
    // Stored even when no heading results, so the next step measures from here. A last position of
    // zero, as resetSystem() leaves it, gives no heading, and the particles keep their own
    // rotation. A move of (3, 3) gives -45 degrees.
    const Vec2 last = std::exchange(lastHolderPosition_, position);
    const Vec2 moved = position - last;
    if (last.x == 0 || last.y == 0 || moved.x == 0 || moved.y == 0) return std::nullopt;
    return -toDegrees(moved.angle());
}

bool ZoModifiedParticleSystem::endsWithLastParticle() const {
    // An emitter with an endless duration may run empty between particles and must not end for
    // that.
    return stopped_ || settings_.life.value == 0 || settings_.duration != EmitterSettings::endlessDuration;
}

void ZoModifiedParticleSystem::finish() {
    emitting_ = false;
    const ZoParticleSystem* holder = effect();
    // A pooled emitter has to keep its parent, because startSystem() and stopSystem() pass over
    // one without.
    if (!holder || !holder->isPooled()) removeFromParent();
}

void ZoModifiedParticleSystem::stopSystem() {
    if (!getParent()) return;
    ParticleEmitter::stopSystem();
    stopped_ = true;
    for (size_t i = 0; i < count_; ++i) {
        // Clearing the mark makes the particle mortal, and a second stop does not start its fade
        // again.
        if (!std::exchange(extras_[i].endless, false)) continue;
        particles_[i].timeToLive = endlessFadeSeconds;
        // From an alpha of 0.6 the rate is -4 a second, which reaches 0 just as the 0.15 seconds
        // are over.
        particles_[i].colorRate.a = -particles_[i].color.a / endlessFadeSeconds;
        // Or the fade would turn back at the lower end of the swing.
        extras_[i].alpha.low = 0;
    }
}

void ZoModifiedParticleSystem::resetSystem() {
    ParticleEmitter::resetSystem();
    // Dropped now rather than at the next step, where they would be drawn once more and could end the new run.
    count_ = 0;
    stopped_ = false;
    lastHolderPosition_ = {};
}

void ZoModifiedParticleSystem::setScrollSystemWithDiffScrollPos(Vec2 delta) {
    if (!freeParticles_) return;
    for (size_t i = 0; i < count_; ++i) particles_[i].position += delta;
}

}  // namespace dusk
