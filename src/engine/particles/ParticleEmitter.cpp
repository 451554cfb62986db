/*
 * Runs an emitter: each update gives birth to the particles that are due, counts down the
 * duration, then steps the living ones and writes their quads, which draw later carries into the
 * world. Particles and quads share their indices, and the first count_ of both are alive. Both
 * arrays get their full size in initWithTotalParticles, which has to succeed before anything can
 * be emitted. Stepping and drawing are separate, so a change to a particle shows once writeQuad
 * has run for it.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace dusk {
namespace {

RefPtr<SpriteFrame> frameOrFile(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().findFrame(name)) return frame;
    Texture* texture = TextureCache::getInstance().addImage(name);
    return texture ? SpriteFrame::covering(*texture) : nullptr;
}

/// Written so that not-a-number gives 0.
uint8_t toByte(float channel) {
    // The order of the arguments matters: std::max returns its first one when the comparison with
    // not-a-number is false. The cast cuts off the fraction, so 0.5 gives 127.
    return static_cast<uint8_t>(std::min(std::max(0.f, channel), 1.f) * 255);
}

}  // namespace

ParticleEmitter* ParticleEmitter::create(const PlistDict& dictionary) {
    auto* emitter = makeAutoreleased<ParticleEmitter>();
    if (!emitter->initWithDictionary(dictionary)) return nullptr;
    emitter->scheduleUpdate();
    return emitter;
}

// Defined here because the RefPtr member needs the whole SpriteFrame, which the header merely
// declares.
ParticleEmitter::ParticleEmitter() = default;

ParticleEmitter::~ParticleEmitter() = default;

bool ParticleEmitter::initWithDictionary(const PlistDict& dictionary) {
    settings_ = EmitterSettings::fromDictionary(dictionary);
    if (!initWithTotalParticles(settings_.capacity)) return false;
    setPosition(settings_.position);
    setTextureFrame(frameOrFile(settings_.textureName));
    return true;
}

bool ParticleEmitter::initWithTotalParticles(int capacity) {
    // Checked before anything changes, so a refused capacity leaves the particles as they were.
    // The lower bound also keeps emit from dividing by 0.
    if (capacity < 1 || capacity > maxCapacity) {
        logError("an emitter cannot hold {} particles", capacity);
        return false;
    }
    settings_.capacity = capacity;
    particles_.assign(static_cast<size_t>(capacity), {});
    quads_.assign(particles_.size(), {});
    count_ = 0;
    return true;
}

SpriteFrame* ParticleEmitter::getTextureFrame() const {
    return frame_;
}

void ParticleEmitter::setTextureFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (!frame) return;
    const Size size = frame->getOriginalSize();
    // Maps the untrimmed frame onto a square from -0.5 to 0.5 around the particle's centre. In a
    // frame 64 wide, a trimmed box from 16 to 48 comes to lie from -0.25 to 0.25, so trimming does
    // not shift the picture.
    const Affine ontoUnitSquare{.a = 1 / size.width, .d = 1 / size.height, .tx = -0.5f, .ty = -0.5f};
    unitQuad_ = makeQuad(frame->getTrimmedBox(), frame->getTexRect(), {}, ontoUnitSquare);
}

ParticleBatchNode* ParticleEmitter::getBatchNode() const {
    return dynamic_cast<ParticleBatchNode*>(getParent());
}

void ParticleEmitter::stopSystem() {
    emitting_ = false;
    // Time left over from this run must not count towards births after a restart.
    emitCounter_ = 0;
}

void ParticleEmitter::resetSystem() {
    emitting_ = true;
    elapsed_ = 0;
    // This merely marks them; they stay in the arrays until the loop in update finds their time
    // used up.
    for (size_t i = 0; i < count_; ++i) particles_[i].timeToLive = 0;
}

void ParticleEmitter::addParticle() {
    if (count_ == particles_.size()) return;
    // The slot may hold the quad of a dead particle. Blank, it shows nothing until the next update
    // writes it.
    quads_[count_] = {};
    initParticle(count_++);
}

void ParticleEmitter::initParticle(size_t index) {
    particles_[index] = Particle::spawn(settings_, settings_.life.draw());
}

void ParticleEmitter::emit(float dt) {
    if (!emitting_) return;
    // A life of 0 or less leaves no time between births, so the emitter fills at once.
    const float interval = std::max(0.f, settings_.life.value) / static_cast<float>(settings_.capacity);
    emitCounter_ += dt;
    // With a life of 2 and a capacity of 100 the interval is 0.02, so a step of 0.05 gives two
    // births and keeps 0.01 for the next step. Time also adds up while the emitter is full, and is
    // spent as places come free.
    for (; count_ < particles_.size() && emitCounter_ > interval; emitCounter_ -= interval) addParticle();
}

void ParticleEmitter::runDuration(float dt) {
    if (!emitting_) return;
    elapsed_ += dt;
    if (settings_.duration != EmitterSettings::endlessDuration && settings_.duration < elapsed_) stopSystem();
}

void ParticleEmitter::update(float dt) {
    // Emitting comes before the duration is counted, so an emitter with a duration of 0 still
    // emits in its first step.
    emit(dt);
    runDuration(dt);
    for (size_t i = 0; i < count_;) {
        Particle& particle = particles_[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive <= 0) {
            // The last particle now sits at this index and has yet to be stepped, so i must not
            // advance. Its quad need not move along, because writeQuad fills this index afresh if
            // it lives.
            removeParticle(i);
            continue;
        }
        if (settings_.mode == EmitterSettings::Mode::gravity) {
            const Vec2 outward = particle.position.normalized();
            particle.fly(settings_, outward, outward.perpendicular(), dt);
        } else {
            particle.orbit(dt);
        }
        particle.age(dt);
        writeQuad(i++, particle.position, 1);
    }
}

void ParticleEmitter::writeQuad(size_t index, Vec2 center, float opacity) {
    const Particle& particle = particles_[index];
    const float alpha = particle.color.a * opacity;
    // Only the normal blend expects the colour to carry the alpha already.
    const float brightness = settings_.blend == BlendFunc::normal() ? alpha : 1;
    // For red 1 and alpha 0.5 the normal blend gets a red of 127 and any other blend 255; the
    // alpha byte is 127 in both cases.
    const Color4 color{toByte(particle.color.r * brightness), toByte(particle.color.g * brightness),
                       toByte(particle.color.b * brightness), toByte(alpha)};

    // The angle is negated because rotation counts clockwise. The vector is the particle's own x
    // axis, as long as its size, so a corner at 0.5 in a particle of size 32 lies 16 from the
    // centre.
    const Vec2 across = particle.rotation == 0 ? Vec2{particle.size, 0}
                                               : Vec2::fromAngle(-toRadians(particle.rotation)) * particle.size;
    const Vec2 up = across.perpendicular();
    Quad& quad = quads_[index];
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        const Vertex& unit = unitQuad_[corner];
        quad[corner] = {center + across * unit.position.x + up * unit.position.y, unit.texCoord, color};
    }
}

void ParticleEmitter::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_) return;
    const Material material{frame_->getTexture(), settings_.blend};
    // Taken by copy, so that the stored quads stay in the emitter's coordinates and can be placed
    // anew at each draw.
    for (Quad quad : getQuads()) {
        for (Vertex& vertex : quad) vertex.position = toWorld.apply(vertex.position);
        renderer.drawQuad(material, quad);
    }
}

}  // namespace dusk
