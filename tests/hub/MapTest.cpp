/*
 * Plays the hub's stage maps with simulated taps and checks what they show and what the World
 * singleton holds afterwards. Map tests set up progress first and then call openMap, which enters
 * the hub and remembers the kind of stage. The helpers stage, slot and placeOf look in the list of
 * that kind, so they belong after openMap.
 */
#include <fmt/core.h>

#include <set>

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "framework/transition/WyFadeTransition.h"
#include "hub/map/MapSelectNode.h"
#include "hub/map/SlotSprite.h"
#include "hub/map/StageTexts.h"
#include "support/HubTest.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

using namespace hubGame;

World& world() {
    return *World::get();
}

// Searches depth first and compares addresses, so a slot matches only if it refers to this very
// Stage object. Null means that no slot under the node does.
SlotSprite* slotUnder(Node* node, const Stage& stage) {
    if (auto* slot = dynamic_cast<SlotSprite*>(node)) return &slot->getStage() == &stage ? slot : nullptr;
    for (const auto& child : node->getChildren()) {
        if (SlotSprite* slot = slotUnder(child, stage)) return slot;
    }
    return nullptr;
}

class Map : public HubTest {
protected:
    void openMap(StageKind kind) {
        kind_ = kind;
        enterHub();
        hub->openMap(kind);
        player.settle();
    }

    // Numbers start at 1 and the list at 0, so stage(14) is element 13. The number must lie
    // between 1 and the size of the list.
    Stage& stage(int number) { return StageManager::get()->stagesOf(kind_)[number - 1]; }
    SlotSprite* slot(int number) { return slotUnder(hub->getMapPage(), stage(number)); }
    Vec2 placeOf(int number) { return slot(number)->convertToWorldSpace({}); }
    bool offersToStart() { return player.sees("g_start"); }

    // A failed ASSERT_TRUE leaves only this helper, so the calling test carries on with its next
    // line.
    void start() {
        player.tap("g_start");
        WyFadeTransition* transition = WyFadeTransition::sharedManager();
        ASSERT_TRUE(player.waitUntil([&] { return !transition->isChanging(); }));
        EXPECT_EQ(transition->getCurrentType(), ReservedClassType::battle);
        EXPECT_EQ(world().state, WorldState::startRequested);
    }

private:
    StageKind kind_ = StageKind::normal;
};

TEST_F(Map, StartsAnOpenStageAndReturnsToItsWorldNextTime) {
    clearStages(StageKind::normal, 13);
    openMap(StageKind::normal);
    // With 13 stages cleared the current one is 13 counted from 0, which is slot 14 in the
    // numbering of this fixture.
    EXPECT_EQ(hub->getMapPage()->getCurrentStage(), 13);
    EXPECT_FALSE(player.sees("leftButton.png"));

    player.tap("rightButton.png");
    EXPECT_EQ(slot(14)->getState(), SelectedSlotState::current);
    tapAndSettle(placeOf(15));
    EXPECT_FALSE(offersToStart());
    tapAndSettle(placeOf(13));
    tapAndSettle("button_close.png");
    tapAndSettle(placeOf(14));
    // Worlds hold 12 stages, so stage 14 is the second of world 2.
    EXPECT_TRUE(player.sees("2 - 2"));
    start();
    EXPECT_EQ(world().currentStage.stage, &stage(14));

    reloadFromDisk();
    openMap(StageKind::normal);
    EXPECT_TRUE(player.sees("WORLD 2"));
    for (int page = 2; page < 12; ++page) player.tap("rightButton.png");
    EXPECT_TRUE(player.sees("WORLD 12"));
    EXPECT_FALSE(player.sees("rightButton.png"));
}

TEST_F(Map, ResumesADungeonGroupOnItsFloor) {
    setLevel(StatusScene::dungeonLevel);
    clearStages(StageKind::dungeon, 14);
    // Floors are saved counted from 0 and a group holds ten. The value 14 is therefore floor 15,
    // the fifth in the group at index 1, whose slot is that of stage 11.
    world().dungeonContinue[1] = world().dungeonFloor = 14;
    openMap(StageKind::dungeon);
    EXPECT_EQ(slot(11)->getState(), SelectedSlotState::current);
    EXPECT_TRUE(player.sees("On floor 5"));

    tapAndSettle(placeOf(11));
    EXPECT_TRUE(player.reads(") - 5"));
    start();

    EXPECT_EQ(world().currentStage.stage, &stage(15));
}

TEST_F(Map, AsksItsWarningsOneByOne) {
    setLevel(StatusScene::dungeonLevel);
    fillBag(Inventory::cellCount);
    world().dungeonContinue[0] = 4;
    openMap(StageKind::dungeon);

    tapAndSettle(placeOf(1));
    EXPECT_TRUE(player.sees("g_item_inventory_full"));
    tapAndSettle("g_no");
    EXPECT_EQ(hub->getTopPopup(), nullptr);

    // Called directly with false, the same stage shows the delete alert first. Each yes brings up
    // the next question, and the start button comes after the last.
    hub->getMapPage()->popupStageStart(stage(1), false);
    player.settle();
    EXPECT_TRUE(player.sees("g_dungeon_delete_alert"));
    tapAndSettle("g_yes");
    EXPECT_FALSE(player.sees("g_dungeon_on"));
    EXPECT_TRUE(player.sees("g_item_inventory_full"));
    tapAndSettle("g_yes");
    EXPECT_TRUE(offersToStart());

    backAndSettle();
    EXPECT_EQ(hub->getTopPopup(), nullptr);
    // The stage was not started, yet agreeing to the delete alert has already cleared the saved
    // floor on disk.
    reloadFromDisk();
    EXPECT_EQ(world().dungeonContinue[0], World::noStage);
}

TEST_F(Map, FightsADefenceStageInARandomWorld) {
    setLevel(StatusScene::defenceLevel);
    std::set<std::string> backgrounds;
    for (int i = 0; i < 5; ++i) {
        openMap(StageKind::defence);
        tapAndSettle(placeOf(1));
        EXPECT_TRUE(player.sees("g_defence_target"));
        start();

        // It comes with the music of the world that it borrows.
        const Stage& defence = *world().currentStage.stage;
        // The first normal stage with the same background serves as the model. Without one,
        // ASSERT_NE ends the test before the music is read through end().
        const auto& worlds = StageManager::get()->normalStages;
        const auto model = std::ranges::find(worlds, defence.backgroundName, &Stage::backgroundName);
        ASSERT_NE(model, worlds.end()) << defence.backgroundName;
        EXPECT_EQ(defence.music, model->music);
        backgrounds.insert(defence.backgroundName);
    }
    EXPECT_GT(backgrounds.size(), 1u);
}

TEST_F(Map, PicksNothingAfterAScrollOrOutsideTheList) {
    setLevel(StatusScene::defenceLevel);
    clearStages(StageKind::defence, 40);
    world().bestDefence = 20;
    const auto slide = [this](float distance) {
        openMap(StageKind::defence);
        const Vec2 from = placeOf(26);
        player.press(from);
        player.moveTo(from + Vec2{0, distance});
        player.release();
        player.settle();
    };

    // A finger that moves 10 units still taps the slot, while 11 units make the gesture a scroll
    // that opens nothing.
    slide(10);
    EXPECT_TRUE(offersToStart());
    slide(11);
    EXPECT_FALSE(offersToStart());

    openMap(StageKind::defence);
    const Vec2 aboveTheList = placeOf(18);
    ASSERT_LT(aboveTheList.y, 560);
    tapAndSettle(aboveTheList);
    EXPECT_FALSE(offersToStart());
}

TEST_F(Map, ShowsOnlyTheStagesThatShortTablesHave) {
    StageRecord::normalStages.resize(5);
    StageRecord::dungeonFloors.resize(12);
    StageRecord::defenceStages.clear();
    // Has to follow the cuts, so that the manager's stages match the shorter tables, and to
    // precede the loop that marks those stages as cleared.
    StageManager::get()->load();
    setLevel(StatusScene::defenceLevel);
    for (Stage& each : StageManager::get()->normalStages) each.progress = StageProgress::cleared;
    world().dungeonContinue[0] = 200;

    openMap(StageKind::normal);
    EXPECT_EQ(player.findAll("map_stage_button.png").size(), 5u);
    // With all five stages cleared, the current one is 5 counted from 0, one past the end of the
    // list.
    EXPECT_EQ(hub->getMapPage()->getCurrentStage(), 5);
    openMap(StageKind::defence);
    openMap(StageKind::dungeon);
    tapAndSettle(placeOf(1));
    EXPECT_EQ(world().selectedStage, &stage(1));
}

TEST_F(Map, WordsASurvivalGoalByItsLength) {
    // Seconds are split into minutes and a rest: 150 gives 2 and 30, and 120 gives 2 with no rest,
    // which picks the text for minutes alone. A goal of 59 seconds gets a text with no numbers
    // filled in.
    const auto goalFor = [](float seconds) {
        StageRecord stage;
        stage.victory = VictoryCondition::survival;
        stage.survivalTime = seconds;
        return stageGoal(stage);
    };
    EXPECT_EQ(goalFor(59), localized("g_dungeon_target"));
    EXPECT_EQ(goalFor(120), formatText(localized("g_saveTimeMin"), 2));
    EXPECT_EQ(goalFor(150), formatText(localized("g_saveTime"), 2, 30));
}

TEST_F(Map, ShowsEveryMapInEveryLanguage) {
    setLevel(StatusScene::defenceLevel);
    clearStages(StageKind::normal, 140);
    clearStages(StageKind::dungeon, 54);
    clearStages(StageKind::defence, 17);
    world().dungeonContinue[5] = world().dungeonFloor = 54;
    world().lastDefence = world().bestDefence = 14;
    int page = 0;
    for (const char* language : languages) {
        setLanguage(language);
        openMap(StageKind::dungeon);
        player.screenshot(fmt::format("map_dungeon_{}", language));
        openMap(StageKind::defence);
        player.screenshot(fmt::format("map_defence_{}", language));
        openMap(StageKind::normal);
        hub->getMapPage()->setWorldMapPosition(page += 3);
        player.screenshot(fmt::format("map_world_{}", language));
        // Stage 12 * page is the last of its world, such as 36 on page 3. The cap is 141 because
        // 140 stages are cleared and the next one is the last that is open.
        tapAndSettle(placeOf(std::min(12 * page, 141)));
        EXPECT_TRUE(offersToStart());
        player.screenshot(fmt::format("map_start_{}", language));
    }
}

}  // namespace
}  // namespace dusk
