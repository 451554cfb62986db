#pragma once

#include "engine/particles/ParticleEmitter.h"

namespace dusk {

/// Keeps emitters together in the drawing order, so that those of one texture and blend are a single draw call.
/// Their quads stay their own, so there is no capacity to exceed, and one of another texture still shows its own.
class ParticleBatchNode : public Node {
public:
    static ParticleBatchNode* create() { return makeAutoreleased<ParticleBatchNode>(); }

    void addEmitter(ParticleEmitter* emitter) { addChild(emitter); }
};

}  // namespace dusk
