// Bringing an object to life, resetting the hero, and the object's observers.

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/stats/Coefficient.h"
#include "engine/core/Random.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/effects/ExObjectConditionSkill.h"
#include "world/objects/SkillReading.h"
#include "world/stage/Stage.h"

namespace dusk {

namespace {

/// A placed object waits up to this long before it walks, so that a group does not set off in step.
constexpr float longestSpawnDelay = 0.5f;
constexpr float snowBallArc = 3;

}  // namespace

// The object gets its own copy of the prototype's values to change, but also keeps the address, so
// the prototype has to outlive it.
GameObject::GameObject(int id, const BaseObject& prototype) : BaseObject(prototype), id(id), prototype(&prototype) {}

GameObject::~GameObject() {
    // The lists are emptied before anyone is told, so an observer that removes itself in reply
    // cannot disturb this walk. The null sender tells it that the object is gone.
    auto lists = std::exchange(observers_, {});
    for (int kind = 0; kind < ObjectObserver::typeCount; ++kind) {
        for (ObjectObserver* observer : lists[kind]) observer->receiveMessage(ObjectObserver::Type(kind), nullptr, 0);
    }
}

// The order matters: the level set by takePlace picks the level stats, and refill comes after the
// passive effects, so that life and mana start at maximums which those may have raised.
void GameObject::initPlaced(const Start& start, float targetX, float targetY) {
    // A draw of 0.4 at game time 10 lets the object walk from 10.2.
    spawnDelayEnd_ = World::get()->gameTime + random::unit() * longestSpawnDelay;
    takePlace(start);
    setStat(Stat::targetX, targetX);
    setStat(Stat::targetY, targetY);
    setDirection(homeFacing());
    applyLevelStats();

    setBaseSkill();
    setPassiveEffect();
    refill();
    enterBattle();
}

// Creator, target and skill may each be null. Unlike in initPlaced, life and mana are filled
// before the passive effects are set.
void GameObject::initCreated(const Start& start, GameObject* creator, GameObject* target, ExBaseSkill* skill,
                             float angle) {
    // This comes first because launch and aimPoint read the front of the list; a null target still
    // takes its place there.
    targets.push_back(target);
    caster = creator;
    creatingSkill = skill;
    triggerDepth_ = World::get()->triggers.depth();
    takePlace(start);
    if (stat(Stat::penetrationResetTime) != 0) {
        // The stat is a duration until now; adding the clock makes it a moment. A value of 0 is
        // left alone.
        setStatValue(Stat::penetrationResetTime, ValuesType::add, World::get()->gameTime);
    }
    if (caster) inheritFromCaster();
    // launch reads both the caster and the skill without a check.
    if (caster && skill) launch(angle);
    setDirection(homeFacing());
    applyLevelStats();
    refill();

    setBaseSkill();
    setPassiveEffect();
    enterBattle();
}

void GameObject::takePlace(const Start& start) {
    setState(GameObjectState::stand);
    setStat(Stat::level, static_cast<float>(start.level));
    setStat(Stat::team, static_cast<float>(start.team));
    // The start gives no height, so it comes from the object's own z and fly stats.
    setPosition({start.x, start.y, stat(Stat::z) + stat(Stat::fly)});
    multipleStatValue(Stat::imageScale, ValuesType::base, start.scale);
}

void GameObject::inheritFromCaster() {
    // end gives this count back, so it has to run once for each object that was counted here.
    ++caster->liveChildren;
    if (caster->isHero() && caster->has(Stat::useSnow) && effectFile == "darkBoltTrail.plist") {
        effectFile = "snowBall.plist";
        setStat(Stat::highAngle, snowBallArc);
    }
    // The duration becomes an end time: 5 at game time 30 turns into 35, while 0 stays 0. This
    // happens only for objects with a caster.
    if (stat(Stat::lifeTime) != 0) setStat(Stat::lifeTime, World::get()->gameTime + stat(Stat::lifeTime));
}

void GameObject::launch(float angle) {
    const ExBaseSkill& skill = *creatingSkill;
    GameObject* target = targets.front();
    if (caster->has(Stat::fly) && skill.rank.projectile == prototype) {
        // The sum starts from the prototype's height, as takePlace has already set this object's
        // own.
        setStat(Stat::z, prototype->getStatValue(Stat::z) + caster->stat(Stat::z));
    }
    setStat(Stat::projectileCritical, skill.times.criticalCount);
    scheduleBurst();

    // This call may empty the list of targets; the chain count below therefore uses the pointer
    // taken before.
    FieldPoint aim = aimPoint(angle);
    // The fraction is cut off, so 2.7 gives 2.
    setStat(Stat::chainNum, std::trunc(elementOf(skill, SkillElement::chainNum, *caster, target)));
    if (has(Stat::randomTargetPosition)) {
        aim.x += random::signedUnit() * stat(Stat::randomTargetPosition);
        aim.y += random::signedUnit() * stat(Stat::randomTargetPosition);
    }
    setStat(Stat::targetX, aim.x);
    setStat(Stat::targetY, aim.y);
    setStat(Stat::targetZ, aim.z);
    // Done after the scatter, so that the object appears at the scattered point and not at the
    // exact one.
    if (has(Stat::spawnAtTarget)) setPosition(aim);
}

/// A shot that is aimed at a point instead of following its target also forgets the target here. The aim starts where
/// the object was put, which the field may have moved from where it was asked to be.
FieldPoint GameObject::aimPoint(float angle) {
    const ExBaseSkill& skill = *creatingSkill;
    const GameObject* target = targets.front();
    const FieldPoint here{stat(Stat::x), stat(Stat::y), target ? target->stat(Stat::z) : 0};
    const float range = elementOf(skill, SkillElement::range, *caster, target) * field::rangeUnit;

    if (skill.rank.rangeType == Range::position && skill.rank.projectile == prototype) {
        // The distance is always the full range, and forward() turns the shot the way the object
        // faces. With x at 200, a range of 100 and an angle of 0, the aim is 300 when forward() is
        // 1 and 100 when it is -1.
        return {here.x + forward() * std::cos(angle) * range, here.y + std::sin(angle) * range, here.z};
    }
    // From here on there is a target.
    if (skill.rank.rangeType == Range::projectilePosition || !target) return here;

    // The shot goes to where the target is now, even if it moves away.
    if (elementOf(skill, SkillElement::notFollow, *caster, target) > 0) {
        targets.clear();
        return target->position();
    }
    if (elementOf(skill, SkillElement::singlePosition, *caster, target) > 0) {
        targets.clear();
        const float distance = caster->getDistance(target);
        // The aim lies on the line from caster to target, at the skill's range: with a range of
        // 100 and a distance of 200, the share is 0.5. At distance 0 there is no direction and the
        // division would fail, so the target's place is used.
        return distance > 0 ? between(caster->position(), target->position(), range / distance) : target->position();
    }
    return has(Stat::spawnAtTarget) ? target->position() : here;
}

// The level must be set before and must have a row in the table. Only heroes get their mana from
// it, and buildings keep the regeneration they have.
void GameObject::applyLevelStats() {
    const auto& row = Coefficient::get()[level()];
    if (type == GameObjectType::hero) {
        setStat(Stat::maxLife, row[Coefficient::heroLife]);
        setStat(Stat::maxMana, row[Coefficient::heroMana]);
        setStat(Stat::damage, row[Coefficient::heroDamage]);
    } else {
        setStat(Stat::maxLife, row[Coefficient::monsterLife]);
        setStat(Stat::damage, row[Coefficient::monsterDamage]);
    }
    setStat(Stat::rewardExp, row[Coefficient::rewardExp]);
    setStat(Stat::needExp, row[Coefficient::needExp]);
    if (type != GameObjectType::building) {
        setStat(Stat::lifeRegen, row[Coefficient::lifeRegen]);
        setStat(Stat::manaRegen, 1);
    }
    setStat(Stat::maxSkillPoint, row[Coefficient::skillPoints]);
    // Every call fills the skill points up to the new maximum, so spent ones come back.
    setStat(Stat::skillPoint, stat(Stat::maxSkillPoint));
}

void GameObject::refill() {
    setStat(Stat::life, stat(Stat::maxLife));
    setStat(Stat::mana, stat(Stat::maxMana));
}

void GameObject::enterBattle() {
    raiseCondition(ObjectCondition::start, this, this);
    playResource(ObjectCondition::live);
    getMaxSkillRange();

    CpStage& current = World::get()->currentStage;
    // The first object made from the victory prototype becomes the one to kill; later ones find
    // the place taken.
    if (current.stage && current.stage->victory == VictoryCondition::kill && !current.killTarget &&
        current.stage->victoryObject == prototype) {
        current.killTarget = this;
    }
}

void GameObject::end() {
    if (caster) --caster->liveChildren;
    if (owner) --owner->liveChildren;
}

// Effects and running skills are ended while the skill lists still exist, and only then are the
// lists cleared and built anew. Life and mana are filled last, after the level stats have set
// their maximums.
void GameObject::resetObject() {
    currentSkill = nullptr;
    killAllSummonObject();
    deleteAllExSkillEffect();
    resetAllActivateSkillpList();
    stopRunningSkills();
    resetEquippedSkill();
    forgetSkills();

    setState(GameObjectState::stand);
    setBaseSkill();
    sendObserverMessage(ObjectObserver::skills, 0);
    setPassiveEffect();
    revive(field::heroReviveX, field::heroReviveY, 1, 1);
    resetBattleProgress();
    applyLevelStats();
    refill();

    raiseCondition(ObjectCondition::start, this, this);
    // The images of the living state may still be showing from before, so they are stopped before
    // they start again.
    stopResource(ObjectCondition::live, true);
    playResource(ObjectCondition::live);
    updateExEffects();
}

void GameObject::forgetSkills() {
    baseSkills.clear();
    childSkills.clear();
    cpEffects.clear();
    pendingSkillModifiers.clear();
    pendingEffectModifiers.clear();
    maxSkillRange_ = -1;
}

void GameObject::resetBattleProgress() {
    for (const Stat::Att att : {Stat::chargePointConsume, Stat::reviveCount, Stat::darkEnergy, Stat::paidRevives}) {
        setStat(att, 0);
    }
    // Only the multiplying part is reset, to the neutral 1.
    setStatValue(Stat::deadEndTime, ValuesType::multiple, 1);
    for (ExBaseSkill& skill : baseSkills) skill.resetSkillElement();

    // The next stage's clock starts at 0 again.
    globalCoolEnds_.clear();
    // A lock until 95 from the last stage would otherwise hold for the first 95 units of the new
    // clock.
    turnLockedUntil_ = fearTime_ = skillBusyUntil = 0;
}

// The list can only be followed forward, so it is walked to its end to keep observers in the order
// in which they registered. Starting before the first entry makes this work for an empty list too.
void GameObject::registerObserver(ObjectObserver::Type kind, ObjectObserver* observer) {
    auto& list = observers_[kind];
    auto last = list.before_begin();
    for (auto next = list.begin(); next != list.end(); ++next) last = next;
    list.insert_after(last, observer);
}

void GameObject::removeObserver(ObjectObserver::Type kind, ObjectObserver* observer) {
    observers_[kind].remove(observer);
}

void GameObject::sendObserverMessage(ObjectObserver::Type kind, int message) {
    // An observer may register or remove observers when it is told.
    const auto& list = observers_[kind];
    for (ObjectObserver* observer : std::vector(list.begin(), list.end())) {
        // The copy is checked against the live list at each step: an observer removed by an
        // earlier one is not called, as it may no longer exist, and one added meanwhile waits for
        // the next message.
        if (std::find(list.begin(), list.end(), observer) != list.end()) observer->receiveMessage(kind, this, message);
    }
}

}  // namespace dusk
