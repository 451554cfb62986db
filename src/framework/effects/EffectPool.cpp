/*
 * Copies of one prototype move between an idle list and a list in use: take() lends the front copy
 * and giveBack() puts it at the back, so copies are reused in turn.
 */
#include "framework/effects/EffectPool.h"

#include "framework/effects/ZoParticleSystem.h"

namespace dusk {

std::shared_ptr<EffectPool> EffectPool::create(ZoParticleSystem& prototype) {
    auto pool = std::make_shared<EffectPool>();
    pool->prototype_ = &prototype;
    // weak_from_this() gives an empty pointer until a shared_ptr owns the pool, so the copies are
    // made here and not in a constructor.
    pool->addCopies(initialCopies);
    return pool;
}

ZoParticleSystem* EffectPool::take() {
    if (idle_.empty()) addCopies(refillCopies);
    inUse_.push_back(idle_.front());
    idle_.erase(idle_.begin());
    return inUse_.back();
}

void EffectPool::giveBack(ZoParticleSystem& effect) {
    const RefPtr<ZoParticleSystem> returned(&effect);
    if (std::erase(inUse_, returned) > 0) idle_.push_back(returned);
}

void EffectPool::addCopies(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        idle_.emplace_back(ZoParticleSystem::copyDummy(*prototype_))->setPool(weak_from_this());
    }
}

}  // namespace dusk
