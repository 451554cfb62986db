// The effects on an object, and its own copies of the effects that it can cause.

#include <algorithm>

#include "data/skills/SkillEffect.h"
#include "state/talents/TalentTree.h"
#include "world/World.h"
#include "world/effects/ExSkillEffect.h"

namespace dusk {

namespace {

constexpr std::array dispellable = {Stat::freeze, Stat::stun, Stat::fear, Stat::sleep, Stat::silence, Stat::team};

int reserveDelete(const std::vector<ExSkillEffect*>& effects) {
    for (ExSkillEffect* effect : effects) effect->reserveDelete();
    return static_cast<int>(effects.size());
}

// Finds the live instances of one definition that carry `onceEffect`, leaving out `except`, so
// that an effect can ask about its rivals without finding itself.
std::vector<ExSkillEffect*> onceInstances(const GameObject& object, const SkillEffect* definition,
                                          const ExSkillEffect* except) {
    return object.effects.select([&](const ExSkillEffect& effect) {
        return effect.cp.skillEffect == definition && &effect != except && effect.isLive() &&
               effect.element(Element::onceEffect) > 0;
    });
}

/// The rank and every rank that its children and condition skills lead to, one for each effect.
std::vector<const SkillEffectRank*> withDescendants(const SkillEffectRank* root) {
    std::vector<const SkillEffectRank*> ranks;
    // Takes a rank only if no rank of the same owner is in the list yet. The first one reached
    // wins, and effects that lead back to each other cannot keep the search going.
    const auto include = [&ranks](const SkillEffectRank& rank) {
        const auto sameEffect = [&rank](const SkillEffectRank* other) { return other->owner == rank.owner; };
        if (std::none_of(ranks.begin(), ranks.end(), sameEffect)) ranks.push_back(&rank);
    };
    if (root) include(*root);
    // The list is its own work queue: `include` appends while the loop runs. An index stays good
    // when the vector reallocates, where an iterator would not.
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        ranks[i]->funcChildSkillMultimapIterator(include);
        ranks[i]->funcChildSkillVectorIterator(include);
    }
    return ranks;
}

}  // namespace

// Queues an effect and answers it before it has begun; `updateExEffects` begins it. The answer is
// null when the list is flooded, there is no caster or the trigger chain admits no more, so
// callers must allow for that.
ExSkillEffect* GameObject::addEffect(GameObject* effectCaster, ExBaseSkill* skill, const CpSkillEffect& cp,
                                     ExSkillEffect* parent, float criticalCount, GameObject* valueContext,
                                     GameObject* labelSource) {
    TriggerChain& chain = World::get()->triggers;
    if (effects.isFlooded()) {
        // A flooded list refuses the effect and cuts the trigger chain as well, to stop the source
        // of the flood.
        chain.cut();
        return nullptr;
    }
    if (!effectCaster || !chain.admits()) return nullptr;
    return &effects.add(std::make_unique<ExSkillEffect>(effectCaster, this, skill, cp, parent, criticalCount,
                                                        valueContext, labelSource));
}

void GameObject::updateExEffects() {
    effects.update();
}

// Applies the first rank of each innate passive effect. A hero also gets the effects of what he
// wears and of his talents; effects without ranks are skipped.
void GameObject::setPassiveEffect() {
    const auto addFirstRank = [this](const SkillEffect* effect) {
        if (effect && !effect->ranks.empty()) addPassiveEffect(&effect->ranks.front());
    };
    for (const SkillEffect* effect : passiveEffects) addFirstRank(effect);
    if (!isHero()) return;

    reapplyWornEffects();
    for (const SkillEffect* effect : TalentTree::get().passiveEffects()) addFirstRank(effect);
}

void GameObject::addPassiveEffect(const SkillEffectRank* rank) {
    addCpEffectAndActivate(rank);
}

void GameObject::removePassiveEffect(const SkillEffectRank* rank) {
    removeCpEffectAndDelete(rank);
}

// Gives the object its own copy of the rank and of all that it leads to. An effect shared by
// several added ranks has one copy, and `linkCount` tells how many of them need it. Each call must
// be matched by one `removeCpEffect` with the same rank, or the copy outlives its use.
void GameObject::addCpEffect(const SkillEffectRank* rank) {
    for (const SkillEffectRank* linked : withDescendants(rank)) {
        if (CpSkillEffect* copy = findCpEffect(linked->owner)) {
            ++copy->linkCount;
            continue;
        }
        cpEffects.emplace_back(*linked);
        // Modifiers that were parked when an earlier copy went away are applied to the new one.
        // `extract` takes them out of the waiting map first, so they are not applied again by a
        // later copy.
        if (const auto pending = pendingEffectModifiers.extract(linked->owner)) {
            for (ExSkillEffect* modifier : pending.mapped().snapshot()) modifier->cpSkillEffectModify(true);
        }
    }
}

void GameObject::removeCpEffect(const SkillEffectRank* rank) {
    for (const SkillEffectRank* linked : withDescendants(rank)) {
        CpSkillEffect* copy = findCpEffect(linked->owner);
        // The copy stays as long as another added rank still leads to it.
        if (!copy || --copy->linkCount > 0) continue;

        // The modifiers outlive the copy, so they are parked under its definition before it is
        // destroyed. The next `addCpEffect` for that definition picks them up.
        for (ExSkillEffect* modifier : copy->modifierEffects.snapshot()) {
            pendingEffectModifiers[linked->owner].push_back(modifier);
        }
        cpEffects.remove_if([copy](const CpSkillEffect& entry) { return &entry == copy; });
    }
}

void GameObject::addCpEffectAndActivate(const SkillEffectRank* rank) {
    if (!rank) return;
    addCpEffect(rank);
    // The lookup cannot miss, because `addCpEffect` has just found or made a copy for the rank's
    // own effect. The update that follows begins the effect now instead of at the object's next
    // step.
    addEffect(this, nullptr, *findCpEffect(rank->owner));
    updateExEffects();
}

void GameObject::removeCpEffectAndDelete(const SkillEffectRank* rank) {
    if (!rank) return;
    // The instances that this object cast on itself are ended first, while the copy they were made
    // from still exists. Instances from other casters stay.
    effects.endIf(
        [&](const ExSkillEffect& effect) { return effect.cp.skillEffect == rank->owner && effect.caster == this; });
    removeCpEffect(rank);
}

CpSkillEffect* GameObject::findCpEffect(const SkillEffect* effect) {
    for (CpSkillEffect& copy : cpEffects) {
        if (copy.skillEffect == effect) return &copy;
    }
    return nullptr;
}

void GameObject::addShieldSkillEffect(ExSkillEffect* effect) {
    shields.push_back(effect);
}

void GameObject::removeShieldSkillEffect(ExSkillEffect* effect) {
    shields.remove(effect);
}

bool GameObject::checkImmuneShield() const {
    const std::vector<ExSkillEffect*> worn = shields.snapshot();
    return std::any_of(worn.begin(), worn.end(),
                       [](const ExSkillEffect* shield) { return shield->element(Element::immuneShield) > 0; });
}

// Answers the oldest rival instance, since `select` keeps the order of arrival, or null when there
// is none.
ExSkillEffect* GameObject::getCondOnceExSkillEffect(const SkillEffect* effect, const ExSkillEffect* except) const {
    const std::vector<ExSkillEffect*> found = onceInstances(*this, effect, except);
    return found.empty() ? nullptr : found.front();
}

void GameObject::reserveDeleteOnceEffect(const SkillEffect* effect, const ExSkillEffect* except) {
    reserveDelete(onceInstances(*this, effect, except));
}

void GameObject::getCondExSkillEffectVector(std::vector<ExSkillEffect*>& out, const GameObject* effectCaster,
                                            const SkillEffect* effect, const ExSkillEffect* except) const {
    // Replaces whatever `out` held; nothing is appended to it.
    out = effects.select([&](const ExSkillEffect& instance) {
        return instance.cp.skillEffect == effect && instance.caster == effectCaster && &instance != except &&
               instance.isLive();
    });
}

// Marks the effects that aim at one stat and answers how many were marked. Passive effects are
// always spared, and with `harmfulOnly` the harmless ones too.
int GameObject::reserveDeleteEffectByStatAtt(Stat::Att att, bool harmfulOnly) {
    const float now = World::get()->gameTime;
    return reserveDelete(effects.select([&](const ExSkillEffect& effect) {
        const bool spared = effect.isPassive() || (harmfulOnly && !effect.isHarmful());
        // An effect whose duration started at this very game time is spared: a cure cast at time
        // 12 leaves a stun that also started at 12.
        return effect.aimsAt(att) && effect.begun && effect.durationStart != now && !spared;
    }));
}

int GameObject::reserveDeleteAllHarmfulEffect() {
    return reserveDelete(
        effects.select([](const ExSkillEffect& effect) { return effect.isHarmful() && !effect.isPassive(); }));
}

// Counts effects, not stats: one effect that aims at both `freeze` and `stun` adds 1.
int GameObject::getDispelEffectCount() const {
    const auto canBeDispelled = [](const ExSkillEffect& effect) {
        return effect.isLive() && std::any_of(dispellable.begin(), dispellable.end(),
                                              [&effect](Stat::Att att) { return effect.aimsAt(att); });
    };
    return static_cast<int>(effects.select(canBeDispelled).size());
}

void GameObject::deleteAllExSkillEffect() {
    // Unlike `discardAll`, this finishes each effect that has begun before dropping it.
    effects.endIf([](const ExSkillEffect&) { return true; });
}

void GameObject::deleteAllExSkillEffectExceptPassive() {
    effects.endIf([](const ExSkillEffect& effect) { return !effect.isPassive(); });
}

}  // namespace dusk
