// Starting a player and starting a stage.

#include <algorithm>

#include "data/shop/InAppPurchaseManager.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "platform/QuorvelManager.h"
#include "state/FreeReward.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"
#include "state/talents/TalentTree.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"

namespace dusk {

namespace {

// Takes the world from an old player to a fresh one, and from a chosen stage to a field with its
// first objects. createHeroAndSetDefaultSetting wipes what was there, builds the hero and ends
// with no stage selected. stageRestart then clears the last battle, copies selectedStage into
// currentStage and leaves the state idle until requestStart asks for the start. stageInit reads
// currentStage.stage directly, so a stage has to be selected and stageRestart run before it.
constexpr std::size_t reservedIds = 100000;
constexpr float heroStartY = 400;

// The order matters: createCostumeItemVector numbers the shop products from 1 along this list, so
// warlock_Free01 is tied to product 1 and warlock_A to product 5.
constexpr std::array costumeNames = {"warlock_Free01", "warlock_D", "warlock_B", "warlock_C", "warlock_A"};

// These are recorded in corruptCrystals, which is a separate matter from life scaling:
// dCorruptCrystal is recorded but not scaled, and the blood crystals are scaled but not recorded.
constexpr std::array corruptCrystalNames = {"corruptCrystalWeak", "corruptCrystal", "dCorruptCrystal"};
/// The crystals whose life a normal stage scales by its crystal life factor.
constexpr std::array scaledCrystalNames = {"corruptCrystalWeak", "corruptCrystal", "bloodCrystalWeak", "bloodCrystal"};

bool isOneOf(const std::string& name, const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Defence stages send no event, since neither kind tested here matches them.
void reportStageEntered(const Stage& stage) {
    QuorvelManager* services = QuorvelManager::getInstance();
    if (stage.kind == StageKind::normal) services->SendAnalyticesWithTimestemp("StageEnter", "StageNo", stage.number);
    if (stage.kind == StageKind::dungeon) {
        services->SendAnalyticesWithTimestemp("DungeonEnter", "DungeonNo", stage.number);
    }
}

}  // namespace

void World::createHeroAndSetDefaultSetting() {
    // The talents and the spell book go first: a hero takes his spells and passives from them as he is built.
    discardPlayer();
    TalentTree::get().clear();
    HeroSkill::resetEquippedIdx();
    createHero();
    createCostumeItemVector();
    HiredManManager::get().resetHiredManState();

    StageManager::get()->resetProgress();
    freeRewardTime = 0;
    ExpdManager::get().createAreas();
    // Has to come after discardPlayer, which replaces currentStage with an empty one.
    currentStage.wave = 1;
    resetValue();
}

void World::discardPlayer() {
    eraseObjectExceptHero();
    if (hero) {
        // His items are dropped while he is still in the object table, because the next line
        // erases him.
        hero->dropAllItems();
        eraseObject(objects.find(hero->id));
    }
    freeIds.clear();
    pickQueue.clear();
    soundQueue.clear();
    imageQueue.clear();
    currentStage = {};
    gameTime = 0;
}

void World::createHero() {
    const BaseObject* prototype = BaseObject::getBaseObject("hero01");
    // Without a prototype no hero is made. createCostumeItemVector and resetHero test for that and
    // do nothing.
    if (!prototype) return logInfo("영웅 오브젝트 없다.");

    hero = &addObject(*prototype);
    hero->initCreated({1, field::homeMargin, heroStartY, field::playerTeam, 1}, nullptr, nullptr, nullptr, 0);
}

void World::createCostumeItemVector() {
    if (!hero) return;

    hero->costumes.clear();
    int product = 1;
    for (const char* name : costumeNames) {
        hero->costumes.emplace_back(name, false, false,
                                    &InAppPurchaseManager::product(InAppPurchaseManager::costumes, product++));
    }
}

void World::resetValue() {
    selectedStage = nullptr;
    dungeonFloor = noStage;
    dungeonContinue.fill(noStage);
    lastDefence = noStage;
    bestDefence = bestDungeon = 0;

    gameTime = endTime = 0;
    resetCounters();
    alertText = debugText = noText;
    state = previousState = WorldState::startRequested;
}

void World::resetCounters() {
    tickAccumulator = secondAccumulator = 0;
    // Reserving makes room without adding or dropping ids, so ids that are already free stay free
    // across a stage restart.
    freeIds.reserve(reservedIds);
    quietSince = -1;
    foeAlive = 0;
}

void World::resetHero() {
    if (hero) hero->resetObject();
}

void World::stageRestart() {
    reviveOffered = false;
    // The pointers are cleared before their objects are erased further down. placeStartObject
    // fills them again for the new stage.
    firstCorruptCrystal = ownCrystal = foeCrystal = nullptr;
    corruptCrystals.clear();
    state = WorldState::startRequested;
    soundQueue.clear();
    imageQueue.clear();
    gameTime = 0;
    resetHero();
    eraseObjectExceptHero();

    currentStage.stage = selectedStage;
    fitGridToStage();
    resetCounters();
    currentStage.init();
    HiredManManager::get().cpHiredManInit();
    state = WorldState::idle;
}

void World::requestStart() {
    previousState = state;
    state = WorldState::startRequested;
}

void World::setTutorialWorld() {
    // Taken by reference because selectedStage keeps a pointer into this vector, which holds good
    // until the vector reallocates or drops that stage.
    std::vector<Stage>& stages = StageManager::get()->normalStages;
    selectedStage = stages.empty() ? nullptr : &stages.front();
    stageRestart();
    requestStart();
}

void World::stageInit() {
    if (damageNumbers) damageNumbers->deleteAll();
    reviveOffered = false;

    // Taken by reference: nextTime is written back, and each placed object keeps the address of
    // its placement as its origin.
    for (CpObjectInfo& placement : currentStage.stage->placements) {
        if (placement.isWaiting()) continue;
        if (placement.info.kind == ObjectInfo::Kind::placed) {
            placeStartObject(placement);
        } else {
            placement.nextTime = CpObjectInfo::unscheduled;
        }
    }
    reportStageEntered(*currentStage.stage);
}

// A defence stage adds a third to the level, so stage level 30 places objects of level 40. A
// placement without an object is logged and left as it was, neither counted nor scheduled.
void World::placeStartObject(CpObjectInfo& placement) {
    const Stage& stage = *currentStage.stage;
    const ObjectInfo& info = placement.info;
    if (!info.object) return logError("Stage {} places an object that does not exist", stage.number);

    // Summed in double, so that no level of the table overflows; the level table reads any level as one of its rows.
    const int level = toInt(stage.level + (stage.kind == StageKind::defence ? stage.level / 3 : 0.0));
    const float x = info.getXPos(stage.length);
    const float y = info.getYPos();
    const float targetX = info.getTargetXPos(x, stage.length);
    const float targetY = info.getTargetYPos(y);
    GameObject& object = placeObject(level, x, y, info.team, 1, info.object, targetX, targetY);
    object.origin = &placement;

    if (object.name == "spiritCrystal") (object.onPlayerTeam() ? ownCrystal : foeCrystal) = &object;
    if (isOneOf(object.name, corruptCrystalNames)) {
        corruptCrystals.push_back(&object);
        // Keeps the first one in placement order, while corruptCrystals collects them all.
        if (!firstCorruptCrystal) firstCorruptCrystal = &object;
    }
    if (stage.kind == StageKind::normal && isOneOf(object.name, scaledCrystalNames)) {
        object.multipleStatValue(Stat::maxLife, ValuesType::base, stage.crystalLifeFactor);
        // Life is set again after the maximum has changed, so the crystal starts full at its
        // scaled maximum.
        object.setStat(Stat::life, object.stat(Stat::maxLife));
    }
    placement.cpRegenCountAdd();
    // Counted from the present: placed at time 0 with an interval of 30, the placement is next due
    // at 30.
    placement.nextTime = gameTime + info.interval;
}

}  // namespace dusk
