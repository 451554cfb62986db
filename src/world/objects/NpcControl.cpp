// The step of companions, monsters, summons and buildings: pick a skill, or else a foe to walk up to.

#include "engine/core/Random.h"
#include "world/World.h"
#include "world/objects/SkillReading.h"
#include "world/stage/Stage.h"

namespace dusk {

namespace {

// Drives one step of an object that acts by itself: it attempts the skill it has reserved, or else
// decides, stands and perhaps walks. decide reserves through setNPCReserveSkill, which fills
// currentSkill and targets, and looks for a foe if that fails. walk then goes up to the foe or,
// without one, to the target stats, which chooseMarchGoal may redirect. Deadlines in game time
// pace all this, for the object as a whole and for single skills.
constexpr float decisionPause = 0.15f;
/// How long a skill that has been considered is left alone.
constexpr float retryPause = 0.2f;
// How far from its goal a marcher may aim, to either side along x.
constexpr float marchScatter = 30;

}  // namespace

void GameObject::actAsNpc() {
    // A reserved skill takes up the whole step: no new decision and no walking.
    if (currentSkill) return attemptNpcSkill(*currentSkill);

    const float now = World::get()->gameTime;
    // decide changes targets and currentSkill, so it must run only once the pause is over. Walking
    // resets nextDecisionTime through startMoving, so a walker decides again at its next step and
    // does not halt for the pause.
    const bool mayWalk = now >= nextDecisionTime && decide();
    stand();
    if (mayWalk && now >= skillBusyUntil && now >= spawnDelayEnd_ && has(Stat::speed)) walk();
}

void GameObject::attemptNpcSkill(ExBaseSkill& skill) {
    if (!skill.nowActivate() && checkGlobalCoolTime(&skill) && checkSkillTargetCond(&skill)) {
        setGlobalCoolTime(&skill);
        useSkill(&skill, this, targets, false);
    }
    modifyAttackDirection();
}

/// Reserves a skill if one can be used. If not, looks for a foe and answers true: the object is free to walk.
bool GameObject::decide() {
    World& world = *World::get();
    GameObject* target = targets.front();
    // Only a heroFirst object that already has a building as its target keeps it; otherwise null
    // is passed and the targets are cleared.
    const bool besieging = aiType() == AIType::heroFirst && target && target->type == GameObjectType::building;
    setNPCReserveSkill(besieging ? target : nullptr);
    if (!currentSkill) world.searchTarget(this, nullptr);

    // A decision at 2.0 allows the next at 2.15. Until the spawn delay ends, no pause is set.
    if (world.gameTime >= spawnDelayEnd_) nextDecisionTime = world.gameTime + decisionPause;
    return !currentSkill;
}

void GameObject::walk() {
    if (GameObject* target = targets.front()) {
        move(target, false);
        moving = false;
        return;
    }
    if (groupOrigin) chooseMarchGoal();
    // Becomes true when the march goal is reached.
    moving = moveByPosition(stat(Stat::targetX), stat(Stat::targetY), stat(Stat::targetZ));
}

void GameObject::chooseMarchGoal() {
    const World& world = *World::get();
    const CpStage& current = world.currentStage;
    if (!current.stage || current.stage->victory != VictoryCondition::kill) return;

    GameObject* goal = current.killTarget ? current.killTarget : world.firstCorruptCrystal;
    // The scatter is drawn once for each new goal; drawn at every step, it would make the object
    // waver.
    if (!goal || goal == marchGoal) return;
    marchGoal = goal;
    setStat(Stat::targetX, goal->stat(Stat::x) + random::signedUnit() * marchScatter);
}

void GameObject::setNPCReserveSkill(GameObject* forced) {
    World& world = *World::get();
    if (!forced) targets.clear();
    // A busy object reserves nothing, but its targets have already been cleared above.
    if (world.gameTime < skillBusyUntil) return;

    // The first skill that passes wins, so the order of baseSkills is a priority.
    for (ExBaseSkill& skill : baseSkills) {
        if (!considers(skill, forced)) continue;
        // Set before the target is tested, so a skill that finds none is also left alone for a
        // while.
        skill.nextTryAt = world.gameTime + retryPause;

        if (forced) {
            if (!canUseSkillForTargetRange(&skill, targets, false)) continue;
        } else {
            ObjectList found;
            world.searchSkillTarget(this, this, &skill, found, true, nullptr, false, true);
            if (!targetTest(&skill, found)) continue;
            targets = found;
        }
        currentSkill = &skill;
        return;
    }
}

bool GameObject::considers(const ExBaseSkill& skill, const GameObject* forced) const {
    // A chance of 30 passes a roll of 25 and fails one of 40. 0 is refused separately, because a
    // roll of exactly 0 would pass.
    if (skill.selectChance == 0 || random::unit() * 100 > skill.selectChance) return false;
    if (isSilenced(skill, *this) || World::get()->gameTime < skill.nextTryAt) return false;
    if (forced && !checkSkillTarget(&skill, forced, nullptr, false, true)) return false;
    return canUseSkillForDemandStuff(&skill) && skill.canSelectNPCSkill();
}

bool GameObject::targetTest(const ExBaseSkill* skill, ObjectList& list) {
    const BaseSkillRank& rank = skill->rank;
    switch (rank.rangeType) {
        case Range::me: return true;
        case Range::myRange: return rank.sureHit || !list.empty();  // A friendly skill needs no target.
        case Range::position: {
            if (!rank.projectile) return !list.empty();
            const float shotKind = rank.projectile->getStatValue(Stat::rangeType);
            // Other kinds of shot can be fired without a target in the list; these two need
            // another search to find one.
            if (shotKind != static_cast<float>(Range::myRange) && shotKind != static_cast<float>(Range::penetration))
                return true;
            World::get()->searchTarget(this, &list);
            return !list.empty();
        }
        case Range::positionRange:
        case Range::projectilePosition: return false;
        default: return !list.empty();
    }
}

}  // namespace dusk
