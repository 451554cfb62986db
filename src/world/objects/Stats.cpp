// What a change of a stat sets off, and the questions that stats answer.

#include "engine/core/Saturate.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/effects/ExSkillEffect.h"
#include "world/objects/DarkEnergy.h"
#include "world/stage/Stage.h"

namespace dusk {

namespace {

// Surrounds the stat writes of the base class with their consequences. setStatValue is the fullest
// path: it handles death, keeps positions on the field, stores the value, tells the grid and then
// raises conditions, whose skills may write stats in turn. The other writers add only the news to
// the grid, and for a change of team also a new march goal. The short methods at the end read
// stats and turn them into answers about type, team or visibility.
float keptOnField(const GameObject& object, Stat::Att att, float value) {
    switch (att) {
        case Stat::x:
        case Stat::targetX:
        case Stat::fearTargetX: {
            // Projectiles may leave the field sideways.
            if (object.isProjectile()) return value;
            const float size = object.stat(Stat::size);
            const Stage* stage = World::get()->currentStage.stage;
            // Written as a negation so that a NaN also ends up at the edge. On a stage of length
            // 1000, an object of size 20 stays between 20 and 980; without a stage only the left
            // limit holds.
            if (!(value >= size)) return size;
            return stage ? std::min(value, stage->length - size) : value;
        }
        case Stat::y:
        case Stat::targetY:
        case Stat::fearTargetY: {
            // A projectile with a target is kept within the ground's depth, one without is not.
            if (object.isProjectile() && object.targets.empty()) return value;
            const float size = object.stat(Stat::size);
            if (!(value >= field::groundBottom + size)) return field::groundBottom + size;
            return std::min(value, field::groundTop - size);
        }
        default: return value;
    }
}

/// Where a member of `team` marches to: the far side's home.
float marchEnd(float team) {
    const Stage* stage = World::get()->currentStage.stage;
    // Foes march to the left end, others to the right; without a stage the left end serves for
    // both.
    return team == field::foeTeam || !stage ? field::homeMargin : stage->length - field::homeMargin;
}

}  // namespace

void GameObject::setStatValue(Stat::Att att, ValuesType::Type part, float value) {
    // A stat that the object does not hold is passed over without any effect.
    if (!holds(att)) return;
    if (att == Stat::state && value == static_cast<float>(GameObjectState::dead)) {
        // Dying happens once: a dead object ignores the write, and dying_ stops a second one that
        // arrives while die() is at work.
        if (!isAlive() || dying_) return;
        die();
    }

    // Read before the write, so that raiseStatConditions can tell a change from a repetition.
    const float before = stat(att);
    BaseObject::setStatValue(att, part, keptOnField(*this, att, value));
    // The grid comes before the conditions, so that skills set off by them find the object at its
    // new place.
    followPosition(att);
    raiseStatConditions(att, before);
}

// Adds neither the field limit nor the conditions of setStatValue to the base call.
void GameObject::addStatValue(Stat::Att att, ValuesType::Type part, float value) {
    BaseObject::addStatValue(att, part, value);
    followPosition(att);
}

void GameObject::multipleStatValue(Stat::Att att, ValuesType::Type part, float value) {
    BaseObject::multipleStatValue(att, part, value);
    followPosition(att);
}

void GameObject::changeStatValue(Stat::Att att, ExSkillEffect* effect, float value) {
    BaseObject::changeStatValue(att, effect, value);
    // Uses the same effect as the team change, so that resetStatValue can take both back together.
    if (att == Stat::team) BaseObject::changeStatValue(Stat::targetX, effect, marchEnd(value));
    followPosition(att);
}

void GameObject::resetStatValue(Stat::Att att, ExSkillEffect* effect) {
    BaseObject::resetStatValue(att, effect);
    if (att == Stat::team) BaseObject::resetStatValue(Stat::targetX, effect);
    followPosition(att);
}

void GameObject::calcMaxValues(float delta, Stat::Att att, Stat::Att maxAtt) {
    if (!holds(att) || !holds(maxAtt)) return;
    // 80 + 30 with a maximum of 100 gives 100, and 80 - 90 gives 0. The lower limit is applied
    // last, so even a negative maximum yields 0.
    setStat(att, std::max(0.f, std::min(stat(att) + delta, stat(maxAtt))));
}

// Three separate writes, each of which the grid hears of, so x can briefly be new while y and z
// are still old.
void GameObject::setPosition(FieldPoint point) {
    setStat(Stat::x, point.x);
    setStat(Stat::y, point.y);
    setStat(Stat::z, point.z);
}

/// Whatever moves an object, or changes what the searches read of it in the grid, the grid hears of it here.
void GameObject::followPosition(Stat::Att att) {
    switch (att) {
        case Stat::x:
        case Stat::y:
        case Stat::z: return World::get()->changeObjectGrid(this);
        case Stat::size:
        case Stat::team:
        case Stat::state:
        case Stat::fly:
        case Stat::sleep:
        case Stat::freeze:
        case Stat::hide:
            // These stats do not move the object, so its present cell is only refreshed; for
            // projectiles not even that is done.
            if (!isProjectile()) World::get()->grid.refresh(*this, gridCell);
            return;
        default: return;
    }
}

void GameObject::raiseStatConditions(Stat::Att att, float before) {
    // The watched stat is read at each offer, so the second condition sees what skills set off by
    // the first have changed.
    const auto offer = [this](ObjectCondition::Type condition, Stat::Att watched) {
        useObjectConditionSkill(condition, this, this, stat(watched));
    };
    switch (att) {
        // A new maximum shifts the rate even if the mana stays the same, so it is offered too.
        case Stat::mana:
        case Stat::maxMana:
        case Stat::maxManaMod:
            offer(ObjectCondition::manaRateBelow, Stat::manaRate);
            offer(ObjectCondition::manaRateAbove, Stat::manaRate);
            break;
        case Stat::life:
        case Stat::maxLife:
        case Stat::maxLifeMod:
            offer(ObjectCondition::lifeRateBelow, Stat::lifeRate);
            offer(ObjectCondition::lifeRateAbove, Stat::lifeRate);
            break;
        case Stat::darkEnergy:
            raiseCondition(ObjectCondition::energy, this, this);
            followDarkEnergy();
            break;
        case Stat::backwardStepState:
            // Only the change to 1 counts as a start; writing 1 again raises just the condition
            // below.
            if (stat(att) == 1 && before != 1)
                useObjectConditionSkill(ObjectCondition::backwardStepStart, this, this, 0);
            offer(ObjectCondition::backwardStep, att);
            break;
        case Stat::chargePoint: offer(ObjectCondition::chargePointValue, att); break;
        default: break;
    }
}

void GameObject::followDarkEnergy() {
    const float before = stat(Stat::darkEnergyLevel);
    const auto darkLevel = static_cast<float>(getDarkEnergyLevel(toInt(stat(Stat::darkEnergy))));
    // Gains and losses within one level end here and raise nothing more.
    if (darkLevel == before) return;

    // Stored before the conditions are raised, so that their skills read the new level. A rise
    // raises both conditions, a fall only the second.
    setStat(Stat::darkEnergyLevel, darkLevel);
    if (darkLevel > before) raiseCondition(ObjectCondition::darkLevelUp, this, this);
    raiseCondition(ObjectCondition::darkLevelChange, this, this);
}

bool GameObject::isHero() const {
    return World::get()->hero == this;
}

// Buildings, illusions and projectiles of the foe's team are left out of the count.
bool GameObject::isCountedFoe() const {
    return team() == field::foeTeam && !isProjectile() && type != GameObjectType::illusion &&
           type != GameObjectType::building;
}

// Sleeping and frozen objects go unnoticed by everyone; a hidden one is noticed only with
// canSeeHide.
bool GameObject::canNotice(const GameObject& other) const {
    return !other.hasAny({Stat::sleep, Stat::freeze}) && (!other.has(Stat::hide) || stat(Stat::canSeeHide) != 0);
}

// An illusion passes for its summoner's type, or shows its own when it has no summoner.
GameObjectType::Type GameObject::apparentType() const {
    return type == GameObjectType::illusion && summoner ? summoner->type : type;
}

int GameObject::level() const {
    return toInt(stat(Stat::level));
}

int GameObject::team() const {
    return toInt(stat(Stat::team));
}

AIType::Type GameObject::aiType() const {
    return static_cast<AIType::Type>(toInt(stat(Stat::aiType)));
}

Range::Type GameObject::rangeType() const {
    return static_cast<Range::Type>(toInt(stat(Stat::rangeType)));
}

}  // namespace dusk
