// The companions of the party join the fight, again and again while the stage lasts.
#include <algorithm>
#include <cmath>

#include "data/skills/SkillEffect.h"
#include "data/stages/ObjectInfo.h"
#include "data/stats/Coefficient.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "state/companions/HiredManManager.h"
#include "world/World.h"
#include "world/skills/ExBaseSkill.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

constexpr float notScheduled = 0;

// Where a companion walks to when it sees nobody, in data units: a line to hold, or the far end.
constexpr float holdLine = 380;
constexpr float holdLineDepth = 80;
constexpr float farEndMargin = 40;
constexpr float farEndDepth = 40;

/// The attributes of a companion's record that are not bonuses for its body.
constexpr Stat::Att bookkeeping[] = {Stat::level,      Stat::exp,           Stat::startRegenTime, Stat::regenTime,
                                     Stat::regenCount, Stat::maxRegenCount, Stat::statmaxLife,    Stat::statdamage};

float drawTargetX(const Stage& stage) {
    const bool holdsLine = stage.victory != VictoryCondition::none && stage.victory != VictoryCondition::killGrade;
    const float x = holdsLine ? holdLine - random::unit() * holdLineDepth
                              : stage.length - farEndMargin - random::unit() * farEndDepth;
    return std::trunc(x) * dataUnitX;
}

/// The body's own life and damage factors are in the `multiple` parts of these stats.
void applyLevelStats(GameObject& body, const CpHiredMan& companion) {
    const Coefficient::Row& row = Coefficient::get()[body.level()];
    const StatMap& upgrades = companion.rolledValues;
    body.setStat(Stat::maxLife, row[Coefficient::companionLife] * (1 + upgrades.getValue(Stat::statmaxLife)));
    body.setStat(Stat::life, body.stat(Stat::maxLife));
    body.setStat(Stat::damage, row[Coefficient::companionDamage] * (1 + upgrades.getValue(Stat::statdamage)));
}

void applyOptions(GameObject& body, const CpHiredMan& companion) {
    for (int index = 0; index < Stat::max; ++index) {
        const auto att = static_cast<Stat::Att>(index);
        const float bonus = companion.stat(att);
        if (bonus != 0 && std::ranges::count(bookkeeping, att) == 0) body.addStatValue(att, ValuesType::add, bonus);
    }
    for (const SkillEffect* effect : companion.effects) body.addPassiveEffect(&effect->ranks.front());
    // An option raises one of the body's own skills; it teaches none.
    for (const auto& [rank, skill] : companion.skills) {
        if (ExBaseSkill* known = body.findBaseSkill(skill)) known->setRank(rank);
    }
}

void sendIn(World& world, CpHiredMan& companion) {
    const Stage& stage = *world.currentStage.stage;
    const ObjectInfo& info = companion.definition->spawn;
    const float targetX = drawTargetX(stage);
    const float x = info.getXPos(stage.length);
    const float y = info.getYPos();

    GameObject& body =
        world.placeObject(world.hero->level(), x, y, info.team, 1, info.object, targetX, info.getTargetYPos(y));
    body.groupOrigin = &companion;
    applyLevelStats(body, companion);
    applyOptions(body, companion);
    companion.cpRegenCountAdd();
}

}  // namespace

void World::processHiredMan() {
    if (!hero) return;
    for (CpHiredMan& companion : HiredManManager::get().companions()) {
        const ObjectInfo& info = companion.definition->spawn;
        if (!info.object || info.interval == 0 || companion.slot < 0) continue;

        float& joinTime = companion.nextJoinTime;
        if (joinTime == notScheduled) joinTime = gameTime + companion.stat(Stat::startRegenTime);
        if (gameTime < joinTime) continue;

        // The table's counts are cut at load, but a rolled option may still add to them.
        const float most = std::min(companion.stat(Stat::maxRegenCount), static_cast<float>(mostObjectsAtOnce));
        const float room = most - static_cast<float>(companion.getCpRegenCount());
        for (int left = toInt(std::min(companion.stat(Stat::regenCount), room)); left > 0; --left) {
            sendIn(*this, companion);
        }
        joinTime = gameTime + companion.stat(Stat::regenTime) * (1 - hero->stat(Stat::hireRegenTimeRate));
    }
}

}  // namespace dusk
