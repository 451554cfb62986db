#pragma once

#include <span>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace dusk {

class ParticleBatchNode;
class SpriteFrame;

/// Emits particles at the pace that keeps its capacity filled, and draws each as a square of one frame.
/// `update` steps them in the common way; a subclass may step them by rules of its own from the protected parts.
class ParticleEmitter : public Node {
public:
    static constexpr int maxCapacity = 100'000;

    /// A running emitter; null when the dictionary is refused.
    static ParticleEmitter* create(const PlistDict& dictionary);
    ParticleEmitter();
    ~ParticleEmitter() override;

    /// "textureFileName" names a loaded frame or else a picture file; a missing one is reported and nothing is drawn.
    /// False, with an error logged, when the capacity is not from 1 to `maxCapacity`.
    virtual bool initWithDictionary(const PlistDict& dictionary);
    /// Makes room for that many particles, and drops those that there were.
    virtual bool initWithTotalParticles(int capacity);

    const EmitterSettings& getSettings() const { return settings_; }
    BlendFunc getBlendFunc() const { return settings_.blend; }
    SpriteFrame* getTextureFrame() const;
    void setTextureFrame(SpriteFrame* frame);

    /// Null when the emitter is not in a batch. `ParticleBatchNode::addEmitter` puts it in one.
    ParticleBatchNode* getBatchNode() const;

    bool isEmitting() const { return emitting_; }
    std::span<const Particle> getParticles() const { return {particles_.data(), count_}; }
    /// The particles as they are drawn, in the emitter's coordinates.
    std::span<const Quad> getQuads() const { return {quads_.data(), count_}; }

    /// Stops emitting; the particles live out their lives.
    virtual void stopSystem();
    /// Starts emitting anew; the particles that there are die at the next step.
    virtual void resetSystem();
    /// Does nothing when the emitter is full.
    void addParticle();

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    virtual void initParticle(size_t index);
    /// Adds the particles that fall due in `dt`.
    void emit(float dt);
    /// Counts `dt` against the duration, and stops the system when that is over.
    void runDuration(float dt);
    /// Puts the last particle in the place of this one.
    void removeParticle(size_t index) { particles_[index] = particles_[--count_]; }
    /// `opacity`, from 0 to 1, scales the particle's alpha.
    void writeQuad(size_t index, Vec2 center, float opacity);

    EmitterSettings settings_;
    std::vector<Particle> particles_;
    size_t count_ = 0;
    bool emitting_ = true;

private:
    RefPtr<SpriteFrame> frame_;
    Quad unitQuad_{};  ///< the frame on a particle of size 1
    std::vector<Quad> quads_;
    float emitCounter_ = 0;
    float elapsed_ = 0;
};

}  // namespace dusk
