// The map page: from a chosen stage, through its warnings and the start popup, into the battle.

#include <fmt/core.h>

#include "data/text/GlobalString.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "framework/transition/WyFadeTransition.h"
#include "hub/map/MapSelectNode.h"
#include "hub/map/SelectSlotLayer.h"
#include "hub/map/StageTexts.h"
#include "hub/scene/StatusScene.h"
#include "popup/ConfirmLayer.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

/// The later worlds play the earlier ones' music again.
constexpr int worldTunes = 6;

/// Null for an index that names no floor.
Stage* dungeonFloorAt(int index) {
    // The pointer leads into the stored list itself, so what is written through it changes the
    // floor there, and it holds only as long as the list is not resized.
    std::vector<Stage>& floors = StageManager::get()->dungeonFloors;
    return index >= 0 && index < std::ssize(floors) ? &floors[index] : nullptr;
}

/// A defence stage has no place of its own: each time it is fought in a random world.
void drawScenery(Stage& stage) {
    // The last 1 is added after the conversion to a whole number, so worlds count from 1, as the
    // picture and music names below need.
    const int world = toInt(random::unit() * (MapSelectNode::worldCount - 1) + 0.5f) + 1;
    // Worlds 3 and 4 have a name of another form: world 3 gives "world_3_L", while world 5 gives
    // "world5".
    stage.backgroundName = world == 3 || world == 4 ? fmt::format("world_{}_L", world) : fmt::format("world{}", world);
    // World 6 plays tune 6, and world 7 starts over with (7 - 1) % 6 + 1 = 1.
    stage.music = fmt::format("bgm_world_{}.ogg", (world - 1) % worldTunes + 1);
}

}  // namespace

// Has to run before a stage is chosen, since popupStageStart uses both popups at once. The first
// handler of each is its yes, the second its no.
void MapSelectNode::addPopups() {
    startPopup_ = SelectSlotLayer::create(
        "", [this] { startGame(); }, [this] { toggleStageStart(); });
    addHidden(hub_, startPopup_.get(), StatusScene::popupZ);

    warningPopup_ = ConfirmLayer::create(
        "", [this] { closeStageStartPrevWarningAndNextStep(); }, [this] { toggleStageStartPrevWarning(); });
    addHidden(hub_, warningPopup_.get(), StatusScene::popupZ);
}

// A dungeon slot stands for its whole group, so the floor on which the group goes on takes the
// slot's place. A negative index yields null, and then the slot's own stage is used.
void MapSelectNode::chooseStage(Stage& slotStage) {
    Stage* resumed = slotStage.kind == StageKind::dungeon ? dungeonFloorAt(dungeonContinueIndex(slotStage)) : nullptr;
    Stage& stage = resumed ? *resumed : slotStage;
    // Set before the popups show, because both startGame and deleteDungeonContinueState read the
    // stage from here and not from the popup.
    World::get()->selectedStage = &stage;
    popupStageStart(stage, false);
}

void MapSelectNode::dungeonContinue() {
    Stage* floor = dungeonFloorAt(World::get()->dungeonFloor);
    if (!floor) return;

    World::get()->selectedStage = floor;
    popupStageStart(*floor, true);
}

void MapSelectNode::popupStageStart(const Stage& stage, bool continueChosen) {
    startPopup_->setPopupWithSlot(stageTitle(stage), stage);

    // Warnings left from a choice that was called off must not show up again for this stage.
    warnings_.clear();
    if (stage.kind == StageKind::dungeon && !continueChosen) {
        // The index counts from 0 and the number from 1: with index 12 saved, choosing floor 13
        // loses nothing and asks nothing, while another floor of the group brings the question.
        if (const int index = dungeonContinueIndex(stage); index >= 0 && stage.number != index + 1) {
            warnings_.push_back({localized("g_dungeon_delete_alert"), [this] { deleteDungeonContinueState(); }});
        }
    }
    // This one only informs. It has no callback, which is why the yes handler tests for one.
    if (World::get()->hero->checkInventoryFull()) warnings_.push_back({localized("g_item_inventory_full")});
    toggleStageStartPrevWarning();
}

void MapSelectNode::toggleStageStartPrevWarning() {
    if (warningPopup_->isVisible()) {
        hub_->closePopup(warningPopup_);
    } else if (warnings_.empty()) {
        toggleStageStart();
    } else {
        warningPopup_->getTextLabel()->setString(warnings_.front().text);
        hub_->openPopup(warningPopup_);
    }
}

// Each yes settles the front warning. With two in the queue the first yes only swaps the text, and
// the second goes on to the start popup.
void MapSelectNode::closeStageStartPrevWarningAndNextStep() {
    if (menu_->isEnabled() || warnings_.empty()) return;

    // The callback lives in the queue's front entry, so it has to run before that entry is
    // removed.
    if (warnings_.front().callback) warnings_.front().callback();
    warnings_.pop_front();
    if (!warnings_.empty()) return warningPopup_->getTextLabel()->setString(warnings_.front().text);

    // The warning popup still shows here, so this call takes the branch that hides it, and only
    // then does the start popup come up.
    toggleStageStartPrevWarning();
    toggleStageStart();
}

void MapSelectNode::toggleStageStart() {
    hub_->togglePopup(startPopup_);
}

// The change is saved at once, so the progress stays deleted even if the player then leaves the
// start popup without starting.
void MapSelectNode::deleteDungeonContinueState() {
    World& world = *World::get();
    world.dungeonContinue[dungeonGroup(*world.selectedStage)] = World::noStage;
    GameDataManager::sharedManager()->saveGameDataXML();
    refreshWorldTitleAndMoveButton();
}

void MapSelectNode::startGame() {
    WyFadeTransition* transition = WyFadeTransition::sharedManager();
    // A second press during the fade would otherwise restart the world and save once more.
    if (transition->isChanging()) return;

    World& world = *World::get();
    Stage& stage = *world.selectedStage;
    if (stage.kind == StageKind::normal) world.selectedStageNumber = stage.number;
    if (stage.kind == StageKind::defence) drawScenery(stage);
    world.stageRestart();
    world.requestStart();
    GameDataManager::sharedManager()->saveGameDataXML();

    // Counts only on pages that do not list normal stages; those pass their page number instead.
    const int listArt = dungeonTheme(stage) == '4' ? WyFadeTransition::fourthDungeonArt : WyFadeTransition::dungeonArt;
    transition->changeScene(WyFadeTransition::usualDuration, ReservedClassType::battle,
                            kind_ == StageKind::normal ? page_ : listArt);
}

}  // namespace dusk
