/*
 * Checks what a victory pays out: experience, gold, items, spells, companions, records and
 * achievements. Tests fill the tables, call loadTables(), and then either win stages through win()
 * and winFirstTime() or call the reward methods of the world directly. The world reports to the
 * StageResult of the fixture, while lasting effects are read from the hero, the managers and the
 * messages that FakeJava recorded.
 */
#include <algorithm>

#include "data/items/ItemGroup.h"
#include "data/skills/HeroSkill.h"
#include "engine/settings/SettingsStore.h"
#include "platform/QuorvelManager.h"
#include "state/companions/HiredManManager.h"
#include "state/items/ExItemManager.h"
#include "state/save/GameDataManager.h"
#include "support/BattleTest.h"
#include "support/FakeJava.h"
#include "world/stage/StageManager.h"
#include "world/stage/StageResult.h"

namespace dusk {
namespace {

using Message = FakeJava::Type;

// The world holds a plain pointer to result, so a test can clear that pointer to try rewards
// without an end screen.
class Rewards : public BattleTest {
protected:
    Rewards() {
        tables.item("sword").itemGroup("loot");
        world.stageEndLayer = &result;
    }

    // Dark energy is set after play() and before victory(), so this is the amount the payout
    // finds. A failed ASSERT ends only this helper, not the test that called it.
    void win(Stage& stage, float darkEnergy = 0) {
        play(stage);
        hero().setStat(Stat::darkEnergy, darkEnergy);
        world.victory();
        ASSERT_TRUE(runUntil([&] { return world.state == WorldState::clearDone; }));
    }

    /// Wins a stage as if the player had just reached it.
    void winFirstTime(StageKind kind, int number) {
        // Stage numbers start at 1 and the list at 0, so stage 12 is at(11). Setting the progress
        // back to open makes even a stage that was already won count as newly reached.
        Stage& stage = stages.stagesOf(kind).at(number - 1);
        stage.progress = StageProgress::open;
        win(stage);
    }

    // Fills the bag with loot until no more than count cells are empty; a bag that is already that
    // full stays as it is.
    void leaveFreeCells(int count) {
        int sold = 0;
        while (hero().getEmptyInvenCount() > count) hero().getItem(loot()->getProbItem(), 0, sold);
    }

    static const ItemGroup* loot() { return ItemGroup::getItemGroup("loot"); }
    static int achieved(ACHIEVE_TYPE type) { return QuorvelManager::getInstance()->getAchieveSlot(type, 0); }
    static int itemsInExistence() { return static_cast<int>(ExItemManager::get().items().size()); }

    StageResult result;
    FakeJava java;
    StageManager& stages = *StageManager::get();
};

TEST_F(Rewards, AFirstClearGivesEverythingAndARepeatOnlyWhatRepeats) {
    tables.skill("sNew").heroSkill("sNew");
    tables.object("squire").companion("squire");
    tables.stage(1, {{"rewards",
                      "skill:sNew:0 exp:30 hired:squire:2 itemGroup:loot itemGroupOnce:loot:2 itemGroupSecond:loot:4"},
                     {"goldMin", 100},
                     {"goldMax", 200}});
    tables.stage(2);
    loadTables();
    hero().setStat(Stat::bonusGoldMod, 1.5f);

    win(stages.normalStages[0], 20);
    // The last number in "skill:sNew:0" is the spell slot, and the one in "hired:squire:2" the
    // place in the party. Two null pointers would also be equal, hence the separate check for
    // null.
    EXPECT_EQ(result.spell, hero().spellSlots[0]);
    EXPECT_NE(result.spell, nullptr);
    EXPECT_EQ(result.companion, HiredManManager::get().party()[2]);
    EXPECT_EQ(achieved(ACHIEVE_TYPE::companionsUnlocked), 1);
    EXPECT_EQ(result.exp, 30);
    EXPECT_EQ(result.darkExp, 20);
    // 30 from the stage and 20 from the dark energy left over make 50.
    EXPECT_EQ(hero().stat(Stat::exp), 50);
    // One item from itemGroup and two from itemGroupOnce. The repeat below gives one from
    // itemGroup and four from itemGroupSecond, so 5, and the bag then holds 3 + 5 = 8.
    EXPECT_EQ(result.rewards.size(), 3u);
    // The bonus of 1.5 turns the minimum of 100 into 150. The upper bound is 199 * 1.5 = 298.5 cut
    // to 298, so a roll of the full 200 would fail.
    EXPECT_THAT(result.gold, testing::AllOf(testing::Ge(150), testing::Le(298)));
    EXPECT_EQ(hero().stat(Stat::gold), result.gold);
    EXPECT_TRUE(GameDataManager::sharedManager()->newMarks.spell);
    EXPECT_EQ(world.selectedStage, &stages.normalStages[1]);
    EXPECT_EQ(stages.normalStages[1].progress, StageProgress::open);

    win(stages.normalStages[0]);
    EXPECT_EQ(result.spell, nullptr);
    EXPECT_EQ(result.companion, nullptr);
    EXPECT_EQ(result.expBefore, 50);
    EXPECT_EQ(hero().stat(Stat::exp), 50);
    EXPECT_EQ(result.rewards.size(), 5u);
    EXPECT_EQ(hero().inventory.bagCount(), 8);
    EXPECT_EQ(world.selectedStage, &stages.normalStages[0]);
}

TEST_F(Rewards, MilestonesOfTheFirstWorldsAreSentOnce) {
    for (int number = 1; number <= 24; ++number) tables.stage(number);
    loadTables();
    const auto sent = [&](const std::string& event) {
        return std::ranges::count(java.sent(Message::timedAnalyticsEvent), event,
                                  [](const auto& message) { return message.texts.front(); });
    };

    winFirstTime(StageKind::normal, 12);
    EXPECT_EQ(achieved(ACHIEVE_TYPE::world1), 1);
    EXPECT_EQ(achieved(worldAchievement(2)), 0);
    EXPECT_EQ(java.count(Message::facebookAchievement), 1);
    EXPECT_EQ(java.count(Message::facebookTutorial), 0);

    // Stages 6 and 12 are each won twice with their progress reset to open, so the single sending
    // has to be remembered somewhere other than in the progress. Stage 24 is reported as
    // "Stage_2_12", the twelfth of the second world.
    for (const int number : {5, 6, 6, 12, 24}) winFirstTime(StageKind::normal, number);
    for (const char* event : {"Stage_1_6", "Stage_1_12", "Stage_2_12"}) EXPECT_EQ(sent(event), 1) << event;
    for (const Message event :
         {Message::facebookTutorial, Message::facebookAchievement, Message::facebookAchievementUnlocked}) {
        EXPECT_EQ(java.count(event), 1);
    }
    EXPECT_EQ(SettingsStore::getInstance()->getIntegerForKey("firstReview"), 1);
    EXPECT_EQ(SettingsStore::getInstance()->getIntegerForKey("secondReview"), 0);
    // The six wins cover four different stages: 5, 6, 12 and 24.
    EXPECT_EQ(QuorvelManager::getInstance()->getLeaderBoard(LEADERBOARD_TYPE::stage), 4);
}

TEST_F(Rewards, DungeonsAndDefencesKeepTheirRecords) {
    for (int number = 1; number <= 240; ++number) tables.dungeon(number);
    for (int number = 1; number <= 60; ++number) tables.defence(number);
    loadTables();

    // The rows build on each other and must run in this order. Floors 23, 25 and 30 share continue
    // entry 2: floor 23 does not lower the 25 stored there, and floor 30, the last of its ten,
    // resets it to -1. Floor 240 resets the current floor too and leaves the best at 239.
    const struct {
        int floor, continuePoint, current, best;
    } floors[] = {{25, 25, 25, 25}, {23, 25, 23, 25}, {30, -1, 30, 30}, {239, 239, 239, 239}, {240, -1, -1, 239}};
    for (const auto& [floor, continuePoint, current, best] : floors) {
        winFirstTime(StageKind::dungeon, floor);
        EXPECT_EQ(world.dungeonContinue[(floor - 1) / 10], continuePoint) << floor;
        EXPECT_EQ(world.dungeonFloor, current) << floor;
        EXPECT_EQ(world.bestDungeon, best) << floor;
    }
    EXPECT_EQ(achieved(ACHIEVE_TYPE::dungeonFloor240), 1);

    winFirstTime(StageKind::defence, 32);
    win(stages.defenceStages[31]);
    // Stage 32 is at index 31, so index 32 is the stage after it. Normal stages differ here: a
    // repeat leaves the same stage selected.
    EXPECT_EQ(world.selectedStage, &stages.defenceStages[32]) << "also after a repeat";
    winFirstTime(StageKind::defence, 60);
    EXPECT_EQ(world.lastDefence, -1);
    EXPECT_EQ(world.bestDefence, 32);
    EXPECT_EQ(achieved(ACHIEVE_TYPE::defenceStage32), 1);
    EXPECT_EQ(achieved(ACHIEVE_TYPE::defenceStage44), 0);
}

TEST_F(Rewards, WhatDoesNotFitTheBagIsPaidAsGoldWithOrWithoutAScreen) {
    loadTables();
    leaveFreeCells(2);
    // The bag was just filled from the loot group, so there is a first item, and its price stands
    // for that of each later one.
    const int price = static_cast<int>(hero().inventory.items().front()->price);

    world.rewardItem(loot(), 1);
    world.rewardItemChoice(loot(), 1);
    world.rewardItemChoice(loot(), 1);
    EXPECT_EQ(result.choiceCount(), 1) << "the last cell is kept for the first choice";
    EXPECT_EQ(hero().getEmptyInvenCount(), 1);
    world.rewardItem(loot(), 2);
    EXPECT_EQ(result.soldGold, 2 * price);

    world.stageEndLayer = nullptr;
    world.rewardItemChoice(loot(), 3);
    // The two prices already counted in soldGold and one for each of these three choices.
    EXPECT_EQ(hero().stat(Stat::gold), 5 * price);
}

TEST_F(Rewards, AChoiceSometimesHoldsCashAndOnlyTheChosenItemStays) {
    loadTables();
    int cashBoxes = 0;
    for (int round = 0; round < 300; ++round) {
        world.rewardItemChoice(loot(), 1);
        // Copied because result.clear() below empties the rewards. That clearing also keeps
        // front() pointing at the choice of the current round.
        const std::vector<ExItem*> boxes = result.rewards.front().boxes;
        ASSERT_EQ(boxes.size(), 3u);
        cashBoxes += static_cast<int>(std::ranges::count(boxes, nullptr));

        int sold = 0;
        // A null box stands for cash, so the second box is taken when the first holds no item.
        ExItem* chosen = hero().getExItem(boxes[0] ? boxes[0] : boxes[1], sold);
        result.clear();
        ASSERT_EQ(itemsInExistence(), 1);
        // Dropping the chosen item empties the bag again, so that the next round can also expect
        // exactly one item to exist.
        ASSERT_TRUE(hero().dropItem(chosen, false));
    }
    // 300 rounds of three boxes make 900, of which about one in ten should be cash.
    EXPECT_NEAR(cashBoxes, 90, 25);
}

}  // namespace
}  // namespace dusk
