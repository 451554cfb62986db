// What every object does in a simulation step before it may act by its own will.

#include <numbers>

#include "engine/core/Random.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/objects/SkillReading.h"

namespace dusk {

namespace {

constexpr float climbPerStep = 2;
constexpr float gravityPerStep = 0.98f;
// Applied after each knock-back step: a speed of 10 moves the object 10, then 8.1, then 6.56.
constexpr float knockBackDecay = 0.81f;
constexpr float withdrawX = 20;
constexpr float backwards = std::numbers::pi_v<float>;

constexpr float shortestCower = 1.5f;
constexpr float cowerSpread = 2.5f;
constexpr float shortestFlight = 50;
constexpr float flightSpread = 70;

/// How long a finished object stays, so that its last animation and effects can play out.
constexpr float lingerTime = 15;
constexpr float rebirthManaRate = 0.5f;

}  // namespace

// False once a finished object has passed its `deathTime` and has no live children. Unless it is
// finished, an object without an image observer handles only the defend button, so its skills,
// effects and timers stand still.
bool GameObject::update() {
    if (!isProjectile()) followDefendButton();
    if (!isFinished() && !hasObserver(ObjectObserver::image)) return true;

    updateRunningSkills();
    updateExEffects();
    // Asked only after skills and effects were updated, so these still run while a finished object
    // lingers.
    if (isFinished()) return World::get()->gameTime < deathTime || liveChildren > 0;

    updateTimers();
    updateFlight();
    const bool pushed = updatePush();
    if (isDead()) {
        // A body that is only being pulled waits with `updateDeath`; one in knock-back moves and
        // goes through it in the same step.
        if (!pushed || has(Stat::knockBack)) updateDeath();
    } else if (!pushed && !updateCompulsion()) {
        act();
    }
    return true;
}

void GameObject::followDefendButton() {
    const float defending = stat(Stat::backwardStepState);
    if (defendPressed && defending == 0 && checkCanBlockDefense()) setStat(Stat::backwardStepState, 1);
    if (!defendPressed && defending == 1) setStat(Stat::backwardStepState, 0);
}

void GameObject::updateTimers() {
    const float now = World::get()->gameTime;
    // A timer of 0 is switched off. `isDead` is asked anew on each call, so an object that dies of
    // its `lifeTime` no longer gets its penetration reset.
    const auto isDue = [&](Stat::Att timer) { return !isDead() && stat(timer) != 0 && now >= stat(timer); };

    if (isDue(Stat::lifeTime)) {
        if (isProjectile()) return endProjectile();
        setState(GameObjectState::dead);
    }
    if (isDue(Stat::penetrationResetTime)) {
        penetrationSet.clear();
        setStatValue(Stat::penetrationResetTime, ValuesType::add, now);
    }
}

void GameObject::updateFlight() {
    if (isProjectile() || stat(Stat::fly) == 0) return;

    if (!isDead()) {
        const float height = stat(Stat::z);
        // Rises by at most 2 a step and stops exactly at `fly`: with `fly` at 5 the heights run 2,
        // 4, 5. An object above that height is not lowered.
        if (height < stat(Stat::fly)) setStat(Stat::z, std::min(height + climbPerStep, stat(Stat::fly)));
    } else if (has(Stat::z)) {
        // The fall gathers speed: from height 3 at rest, a body is at 2.02, then 0.06, then 0,
        // where its speed is cleared.
        setStat(Stat::speedZ, stat(Stat::speedZ) - gravityPerStep);
        setStat(Stat::z, std::max(stat(Stat::z) + stat(Stat::speedZ), 0.f));
        if (!has(Stat::z)) setStat(Stat::speedZ, 0);
    }
}

// The current skill can exempt its living user from a condition through `attributeFlags`; death
// ends that exemption.
bool GameObject::isHinderedBy(Stat::Att condition) const {
    return has(condition) && !(currentSkill && currentSkill->rank.attributeFlags[condition] && !isDead());
}

/// Knock-back and pull, which move the dead too. True when one of them took the step.
bool GameObject::updatePush() {
    if (isHinderedBy(Stat::knockBack)) {
        moving = false;
        moveBySpeed(stat(Stat::knockBackSpeedX), stat(Stat::knockBackSpeedY));
        multipleStatValue(Stat::knockBackSpeedX, ValuesType::base, knockBackDecay);
        multipleStatValue(Stat::knockBackSpeedY, ValuesType::base, knockBackDecay);
        return true;
    }
    if (has(Stat::pull)) {
        moving = false;
        if (rushSource && move(rushSource, false)) reserveDeleteEffectByStatAtt(Stat::pull);
        return true;
    }
    return false;
}

/// The conditions that hold or drive a living object. True when one of them took the step.
bool GameObject::updateCompulsion() {
    // A single jump, then zeroed. It comes before the stun check and does not take the step, so a
    // stunned object still jumps and a free one may go on to act.
    if (has(Stat::blink)) {
        moving = false;
        moveByDirection(padActive ? padAngle : backwards, stat(Stat::blink));
        setStat(Stat::blink, 0);
    }
    if (isHinderedBy(Stat::stun) || isHinderedBy(Stat::sleep) || isHinderedBy(Stat::freeze)) return true;

    if (isHinderedBy(Stat::fear)) {
        flee();
    } else if (has(Stat::rush) && rushSource) {
        rushOn();
    } else if (has(Stat::rushPosition)) {
        moveByDirection(rushAngle, stepLength());
    } else if (has(Stat::withdraw)) {
        if (moveByPosition(withdrawX, stat(Stat::y), stat(Stat::z))) reserveDeleteEffectByStatAtt(Stat::withdraw);
    } else {
        return false;
    }
    moving = false;
    return true;
}

// Runs to the fear target, cowers there, then gets a new target and runs again. `fearTime_` is 0
// until the cowering starts. A draw of 0.4 gives a cower of 0.4 * 2.5 + 1.5 = 2.5, or a next
// flight of 0.4 * 70 + 50 = 78.
void GameObject::flee() {
    padActive = false;
    if (!moveByPosition(stat(Stat::fearTargetX), stat(Stat::fearTargetY), stat(Stat::fearTargetZ))) return;

    const float now = World::get()->gameTime;
    if (fearTime_ == 0) {
        fearTime_ = now + random::unit() * cowerSpread + shortestCower;
    } else if (now >= fearTime_) {
        setFearTargetPosition(nullptr, random::unit() * flightSpread + shortestFlight);
        fearTime_ = 0;
    }
}

void GameObject::rushOn() {
    if (!move(rushSource, true)) return;
    stand();
    resetTargetActivateSkillpList(false, false);
    reserveDeleteEffectByStatAtt(Stat::rush);
}

void GameObject::act() {
    if (isHero()) return actAsHero();
    if (isProjectile()) return processProjectile();
    if (type == GameObjectType::none) return;

    if (!baseSkills.empty()) actAsNpc();
    spreadObject();
}

void GameObject::updateDeath() {
    // The first dead step only sets the clock, so even an illusion, whose time is up at once, is
    // finished a step later at the earliest. `deleteObject` ends the wait even when it is `never`.
    if (deathTime == 0) {
        deathTime = endOfDeath();
    } else if ((deathTime != never && World::get()->gameTime >= deathTime) || has(Stat::deleteObject)) {
        isHero() ? beReborn() : finish();
    }
}

float GameObject::endOfDeath() const {
    const World& world = *World::get();
    if (type == GameObjectType::illusion || isProjectile()) return world.gameTime;
    // In a dungeon the hero comes back only when the player pays.
    if (stat(Stat::deadEndTime) == never || (isHero() && world.inDungeon())) return never;
    // With `deadEndTime` 10 and `bonusRevive` 0.3 the wait is 7.
    return world.gameTime + stat(Stat::deadEndTime) * (1 - stat(Stat::bonusRevive));
}

void GameObject::finish() {
    deleteAllExSkillEffect();
    stopRunningSkills();
    setState(GameObjectState::finished);
    end();
    // `deathTime` serves a second time here, as the earliest moment at which `update` may return
    // false.
    deathTime = World::get()->gameTime + lingerTime;
}

void GameObject::beReborn() {
    revive(field::heroReviveX, field::heroReviveY, 1, rebirthManaRate);
    raiseCondition(ObjectCondition::rebirth, this, this);
    raiseCondition(ObjectCondition::live, this, this);

    World& world = *World::get();
    if (!world.inDungeon()) return;
    world.reviveOffered = false;
    raiseCondition(ObjectCondition::dungeonRebirth, this, this);
}

}  // namespace dusk
