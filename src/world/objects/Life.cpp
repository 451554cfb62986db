// Losing and regaining life, dying and coming back.

#include <algorithm>
#include <cmath>

#include "engine/core/Saturate.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/objects/DarkEnergy.h"
#include "world/objects/KillRewards.h"
#include "world/stage/Stage.h"

namespace dusk {

namespace {

/// Each revive lengthens the hero's next wait by this factor.
constexpr float reviveWaitFactor = 1.2f;

bool countsKills(const Stage& stage) {
    return stage.victory == VictoryCondition::killNum || stage.victory == VictoryCondition::killAll;
}

/// Counts one kill; true when the stage's goal is reached.
bool countKill(CpStage& current) {
    // The count stops at the goal, so it never runs past the number that the stage asks for.
    current.killCount = std::min(current.killCount + 1, current.stage->killCount);
    return current.killCount == current.stage->killCount;
}

// Moves the stage on according to its kind of victory: one particular target, a number of counted
// foes, or, in defence, a number of foes that brings the next wave instead of the victory.
void advanceStageGoal(World& world, const GameObject& victim) {
    CpStage& current = world.currentStage;
    if (!current.stage) return;

    if (current.stage->victory == VictoryCondition::kill) {
        if (current.killTarget == &victim) world.victory();
    } else if (countsKills(*current.stage)) {
        if (victim.isCountedFoe() && countKill(current)) world.victory();
    } else if (current.stage->victory == VictoryCondition::defence) {
        if (victim.isCountedFoe() && victim.type != GameObjectType::normalNotCnt && countKill(current))
            world.nextWave();
    }
}

}  // namespace

// Changes life by `delta`, negative for damage, and answers the size of the change that took
// effect. With 30 of 100 life, -50 answers 30 and +90 answers 70. The dead, the dying and a
// `delta` that is not a number are left alone.
float GameObject::calcLife(float delta, GameObject* attacker) {
    if (!isAlive() || dying_ || std::isnan(delta)) return 0;

    const float before = stat(Stat::life);
    const float applied = std::max(-before, std::min(delta, stat(Stat::maxLife) - before));
    setStat(Stat::life, std::min(before + applied, stat(Stat::maxLife)));

    Stage* stage = World::get()->currentStage.stage;
    if (stage) stage->fireLifeTriggers(prototype, stat(Stat::lifeRate));
    // Less than 1 life is death, so 0.4 does not survive. `isAlive` is asked again in case a life
    // trigger has killed the object meanwhile.
    if (stat(Stat::life) < 1 && isAlive()) beKilled(attacker);
    return std::abs(applied);
}

void GameObject::beKilled(GameObject* attacker) {
    World& world = *World::get();

    // While `dying_` is set, `calcLife` does nothing, so the skills raised below can neither heal
    // the object nor kill it again. They run before the state becomes `dead`.
    dying_ = true;
    setStat(Stat::life, 0);
    if (world.currentStage.stage) world.currentStage.stage->countDeath(prototype);
    // Whoever kills himself raises neither condition. A death without an attacker still raises
    // `meKill`, with a null attacker.
    if (attacker != this) {
        if (attacker) attacker->raiseCondition(ObjectCondition::kill, attacker, this);
        raiseCondition(ObjectCondition::meKill, attacker, this);
    }
    dying_ = false;
    setState(GameObjectState::dead);
    resetTargetActivateSkillpList(false, false);

    const bool foe = team() == field::foeTeam;
    world.teamUseObjectConditionSkill(stat(Stat::team), ObjectCondition::friendlyKilled, attacker, this);
    // The news goes to the opposite side: a fallen foe is told to the player's team, anyone else
    // to the foes.
    world.teamUseObjectConditionSkill(foe ? field::playerTeam : field::foeTeam, ObjectCondition::enemyKilled, attacker,
                                      this);
    if (foe) grantKillRewards(*this, attacker);
}

/// Runs just before the state becomes `dead`, so that the object's last skills still work. What they set off cannot
/// kill it a second time.
void GameObject::die() {
    World& world = *World::get();
    dying_ = true;

    raiseCondition(ObjectCondition::dead, this, this);
    stopResource(ObjectCondition::live, true);
    if (!isProjectile() && world.corruptCrystals.remove(this))
        world.firstCorruptCrystal = world.corruptCrystals.front();

    setStat(Stat::backwardStepState, 0);
    killAllSummonObject();
    // Passive effects stay on the body, so they need not be added again after a revive.
    deleteAllExSkillEffectExceptPassive();
    setStat(Stat::mana, 0);
    if (has(Stat::maxDarkEnergy)) {
        // Energy 250 lies in the level from 180 to 300, so the penalty is 36 and 214 remains.
        const int penalty = getDeadPaneltyDarkEnergy(toInt(stat(Stat::darkEnergy)));
        calcMaxValues(static_cast<float>(-penalty), Stat::darkEnergy, Stat::maxDarkEnergy);
    }

    // The counts changed from here on have their counterpart in `undoDeathCounts`; a new one that
    // a revive should restore belongs in both places.
    if (spawnedFoe_) --world.foeAlive;
    leaveOrigins();
    advanceStageGoal(world, *this);
    if (isHero() && world.state == WorldState::playing) world.forfeitDungeonProgress();
    dying_ = false;
}

void GameObject::revive(float x, float y, float lifeRate, float manaRate) {
    // Must be read before the state changes below, or the death counts would never be undone.
    const bool wasDead = isDead();
    deathTime = 0;
    // Life is set directly because `calcLife` refuses an object that is not alive. The rate is a
    // share: 0.5 of 200 gives 100.
    setStat(Stat::life, stat(Stat::maxLife) * lifeRate);
    setStat(Stat::mana, stat(Stat::maxMana) * manaRate);
    setPosition({x, y, stat(Stat::z)});
    sendObserverMessage(ObjectObserver::image, ChangeImageType::revive);

    setState(GameObjectState::stand);
    resetTargetActivateSkillpList(false, false);
    padActive = false;

    if (isHero()) multipleStatValue(Stat::deadEndTime, ValuesType::multiple, reviveWaitFactor);
    addStatValue(Stat::reviveCount, ValuesType::base, 1);
    // Reviving an object that was not dead leaves the counts alone, since no death had changed
    // them.
    if (wasDead) undoDeathCounts();
}

void GameObject::leaveOrigins() {
    if (origin) origin->cpRegenCountSubtract();
    if (groupOrigin) groupOrigin->cpRegenCountSubtract();
}

void GameObject::undoDeathCounts() {
    World& world = *World::get();
    if (spawnedFoe_) ++world.foeAlive;
    if (origin) origin->cpRegenCountAdd();
    if (groupOrigin) groupOrigin->cpRegenCountAdd();

    CpStage& current = world.currentStage;
    // A kill is given back only while the stage is being played and only where kills lead to
    // victory. Kills counted towards a defence wave stay counted.
    if (world.state == WorldState::playing && current.stage && countsKills(*current.stage) && isCountedFoe()) {
        --current.killCount;
    }
}

int GameObject::getDungenStageReviveFee() const {
    const Stage* stage = World::get()->currentStage.stage;
    if (!stage) return 0;
    // The price grows with each revive: after two, at a fee of 100 and a `bonusRevive` of 0.25,
    // the third costs 0.75 * 3 * 100 = 225.
    const float revives = std::trunc(stat(Stat::reviveCount)) + 1;
    return toInt((1 - stat(Stat::bonusRevive)) * revives * static_cast<float>(stage->reviveFee));
}

void GameObject::regenLifeMana() {
    if (!isAlive()) return;

    if (stat(Stat::life) < stat(Stat::maxLife)) calcMaxValues(stat(Stat::lifeRegen), Stat::life, Stat::maxLife);
    if (stat(Stat::mana) < stat(Stat::maxMana)) {
        // Haste speeds up mana only: haste 0.5 with `hasteManaRegen` 0.5 adds a quarter to
        // `manaRegen`.
        const float hasteBonus = stat(Stat::haste) * stat(Stat::hasteManaRegen);
        calcMaxValues(stat(Stat::manaRegen) * (hasteBonus + 1), Stat::mana, Stat::maxMana);
    }
}

void GameObject::killAllSummonObject() {
    // The summons go straight to `dead` without `beKilled`, so no kill conditions or rewards arise
    // from here. The snapshot lets the list change while they die.
    for (GameObject* summon : summons.snapshot()) summon->setState(GameObjectState::dead);
}

void GameObject::killSummonObject(int count) {
    for (GameObject* summon : summons.snapshot()) {
        // Stops after `count` summons, taken from the front; zero or less kills none.
        if (count-- < 1) return;
        summon->setState(GameObjectState::dead);
    }
}

}  // namespace dusk
