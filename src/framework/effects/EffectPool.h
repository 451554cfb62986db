#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace dusk {

class ZoParticleSystem;

/// Ready-made copies of one effect, so that showing it builds nothing. A copy knows its pool only weakly, and may
/// outlive it.
class EffectPool : public std::enable_shared_from_this<EffectPool> {
public:
    static constexpr size_t initialCopies = 20;
    static constexpr size_t refillCopies = 5;

    static std::shared_ptr<EffectPool> create(ZoParticleSystem& prototype);

    /// The copy that has been idle longest, stopped. The pool keeps it alive while it is in use.
    ZoParticleSystem* take();
    /// Does nothing for an effect that is not out on loan from this pool.
    void giveBack(ZoParticleSystem& effect);

    size_t idleCount() const { return idle_.size(); }

private:
    void addCopies(size_t count);

    RefPtr<ZoParticleSystem> prototype_;
    std::vector<RefPtr<ZoParticleSystem>> idle_;
    std::vector<RefPtr<ZoParticleSystem>> inUse_;
};

}  // namespace dusk
