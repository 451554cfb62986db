// How a projectile flies, hits, jumps on to the next target and ends.

#include "world/World.h"
#include "world/objects/SkillReading.h"

namespace dusk {

namespace {

// Carries a projectile from step to step: processProjectile lets it fly, then strike, and once its
// hits are used up either chains it on to another target or ends it. `moving` takes the result of
// fly to strike and is true when the projectile has reached its target or spot. Its stored trigger
// depth is opened as a scope around this work, so that skills set off by a hit join the chain.
// Apart from that, incapacitateTargetProjectile makes shots lose their target.
constexpr float unlimitedHits = -1;
// Added to the two sizes, so that a projectile touches slightly before the bodies meet.
constexpr float collisionSlack = 2;

/// Healing and other friendly shots follow their target into hiding.
bool keepsItsLock(const GameObject& projectile) {
    // Only the first effect decides; without a skill or an effect the lock is not kept.
    const CpSkillEffect* effect = projectile.creatingSkill ? firstEffect(*projectile.creatingSkill) : nullptr;
    return effect && effect->rank.sureHit;
}

}  // namespace

// With a null target, shots lose their lock whomever they follow.
void World::incapacitateTargetProjectile(GameObject* target) {
    for (auto& [id, object] : objects) {
        if (!object.isProjectile() || !object.isAlive() || &object == target || keepsItsLock(object)) continue;
        const GameObject* followed = object.targets.front();
        if (!followed || (target && followed != target)) continue;

        // The place must be copied before the targets are cleared; fly then steers for these
        // stats.
        object.setStat(Stat::targetX, followed->stat(Stat::x));
        object.setStat(Stat::targetY, followed->stat(Stat::y));
        object.targets.clear();
    }
}

void GameObject::processProjectile() {
    const TriggerChain::Scope scope(World::get()->triggers, triggerDepth_);
    const GameObject* target = targets.front();
    // hit and scheduleBurst use the skill and strike relies on the caster, so both are checked
    // before anything else. A finished target ends the flight without a next projectile.
    if (!caster || !creatingSkill || (target && target->isFinished())) {
        setState(GameObjectState::dead);
        return useEndSkills();
    }

    fly();
    if (!holding_) strike();
    // -1 never runs out; otherwise the projectile is spent at 0, and chainOn gets its chance
    // before the end.
    const bool spent = stat(Stat::hitsLeft) != unlimitedHits && !has(Stat::hitsLeft);
    if (spent && isAlive() && !chainOn()) endProjectile();
}

void GameObject::fly() {
    GameObject* target = targets.front();
    // With a life time, a projectile keeps following its target after reaching it; others stop
    // flying on arrival.
    const bool clings = target && stat(Stat::lifeTime) != 0;
    if (moving && !clings) return;

    if (target) {
        move(target, false);
        // move heads for the target's center, but touching its body already counts as arrival.
        moving = canProjectileCollision(target);
    } else {
        moving = moveByPosition(stat(Stat::targetX), stat(Stat::targetY), stat(Stat::targetZ));
    }
    // Added after the move, so the first step is flown at the starting speed.
    addStatValue(Stat::speed, ValuesType::add, stat(Stat::accel));
}

bool GameObject::canProjectileCollision(const GameObject* other) const {
    // With sizes 5 and 8, a distance of 15 gives 15 - 5 - 8 - 2 = 0 and touches; 16 does not.
    return getDistance(other) - stat(Stat::size) - other->stat(Stat::size) - collisionSlack <= 0;
}

void GameObject::strike() {
    bool usesHit = moving;
    switch (rangeType()) {
        case Range::single:
            if (!moving) return;
            if (GameObject* target = targets.front()) hit(target);
            // A concentration skill strikes once; from then on processProjectile skips strike.
            holding_ = creatingSkill->rank.activeType == ActiveType::concentration;
            break;
        case Range::myRange:
        case Range::singleRange:
            // startTime spaces the bursts out; a step that comes too early uses up no hit.
            if (!moving || World::get()->gameTime < startTime) return;
            hitAround(targets.front(), nullptr);
            scheduleBurst();
            break;
        case Range::penetration:
            // penetrationSet remembers who was struck, so that passing through a target does not
            // hit it again at the next step.
            hitAround(nullptr, &penetrationSet);
            // Targets on the way cost nothing; a hit is used only on arrival, and not at all with
            // a life time.
            usesHit = moving && stat(Stat::lifeTime) == 0;
            break;
        case Range::collision:
            // Striking something counts as arrival, which also stops the flight.
            if (hitAround(nullptr, nullptr)) moving = usesHit = true;
            break;
        default: return;
    }
    if (usesHit && stat(Stat::hitsLeft) != unlimitedHits)
        setStat(Stat::hitsLeft, std::max(stat(Stat::hitsLeft) - 1, 0.f));
}

void GameObject::hit(GameObject* target) {
    creatingSkill->skillEffectActivate(caster, target, stat(Stat::projectileCritical));
}

/// Hits everything in reach that is not in `alreadyHit`, and adds it there. False when nothing was in reach.
bool GameObject::hitAround(GameObject* mainTarget, ObjectList* alreadyHit) {
    ObjectList found;
    found.push_back(mainTarget);
    World::get()->searchSkillTarget(this, this, creatingSkill, found, false, alreadyHit, false, true);
    // Walks a copy, as a hit can set off further skills.
    for (GameObject* target : found.snapshot()) {
        hit(target);
        if (alreadyHit) alreadyHit->push_back(target);
    }
    return !found.empty();
}

void GameObject::scheduleBurst() {
    // A delay of 1 and a haste factor of 2 put the next burst 0.5 later.
    startTime = World::get()->gameTime + stat(Stat::hitDelay) / creatingSkill->hasteFactor(caster, targets.front());
}

bool GameObject::chainOn() {
    GameObject* last = targets.front();
    if (!last || !has(Stat::chainNum)) return false;

    // The jump is paid for before the search, so it is lost even if nobody is found.
    setStat(Stat::chainNum, stat(Stat::chainNum) - 1);
    setStat(Stat::hitsLeft, 1);
    // Joins the excluded objects before the search, so that the chain does not return to those it
    // has left.
    chainSet_.push_back(last);
    World::get()->searchSkillTarget(this, last, creatingSkill, targets, true, &chainSet_, true, false);
    // Makes fly set off again toward the new target.
    moving = false;
    return !targets.empty();
}

void GameObject::endProjectile() {
    const TriggerChain::Scope scope(World::get()->triggers, triggerDepth_);
    setState(GameObjectState::dead);
    useEndSkills();
    if (!nextProjectile || !caster || !World::get()->triggers.admits()) return;

    GameObject& remains = World::get()->createObject(caster->level(), stat(Stat::x), stat(Stat::y), caster->team(), 1,
                                                     nextProjectile, caster, nullptr, creatingSkill, 0);
    // createObject is given only x and y, so the height is handed over afterwards.
    remains.setStat(Stat::z, stat(Stat::z));
}

void GameObject::useEndSkills() {
    if (!caster || !creatingSkill) return;
    caster->useChildSkill(ChildSkillCondition::projectileEnd, creatingSkill, caster, stat(Stat::x), stat(Stat::y));
}

}  // namespace dusk
