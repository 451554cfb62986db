/*
 * Drives the world singleton directly: chooses a stage, mutes its placements, adds objects and
 * changes the hero's spells or an object's life. `stopSpawning` and `place` go through
 * `currentStage.stage`, so a stage must be set there first.
 */
#include "support/BattleGame.h"

#include <stdexcept>

#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk::battleGame {

void selectStage(int number, StageKind kind) {
    World& world = *World::get();
    // Stage 1 sits at index 0; the choice has to be in place before the restart and the start
    // request.
    world.selectedStage = &StageManager::get()->stagesOf(kind).at(number - 1);
    world.stageRestart();
    world.requestStart();
}

void stopSpawning() {
    constexpr float beyondAnyTest = 1e6f;
    for (CpObjectInfo& placement : World::get()->currentStage.stage->placements) placement.nextTime = beyondAnyTest;
}

GameObject& place(const std::string& name, float x, float y, int team) {
    const BaseObject* prototype = BaseObject::getBaseObject(name);
    if (!prototype) throw std::invalid_argument("no such object: " + name);
    World& world = *World::get();
    // The player's team heads for the far end, x = length, the others for 0, each at its own y.
    const float goal = team == field::playerTeam ? world.currentStage.stage->length : 0;
    return world.placeObject(world.hero->level(), x, y, team, 1, prototype, goal, y);
}

void equipSpell(const std::string& name, int slot) {
    HeroSkill* spell = HeroSkill::getHeroSkill(BaseSkill::getBaseSkill(name));
    if (!spell) throw std::invalid_argument("no such spell: " + name);
    spell->owned = true;
    World::get()->hero->equipSkill(*spell, slot);
}

void kill(GameObject& object) {
    object.calcLife(-object.stat(Stat::maxLife), nullptr);
}

}  // namespace dusk::battleGame
