#include <fmt/core.h>

#include "Loaded.h"
#include "data/companions/HiredMan.h"
#include "data/items/ItemGroup.h"
#include "data/objects/BaseObject.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/stages/Background.h"
#include "data/stages/DefenceRegen.h"
#include "data/stages/StageRecord.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Mode = ObjectInfo::PositionMode;

class StageTables : public Loaded {
protected:
    StageTables() { tables.object("wolf").object("tower", {{"type", "building"}}).itemGroup("loot"); }

    const StageRecord& loadStage(const TestTables::Cells& cells, const TestTables::Texts& spawns = {}) {
        tables.stage(7, cells, spawns).load();
        return StageRecord::normalStages.at(0);
    }

    /// One text of a distance cell, what a stage and a dungeon floor read from it, and whether it is reported.
    struct DistanceCase {
        std::string cell;
        float stageValue;  ///< Written in units of 2.112 pixels.
        float floorValue;  ///< Written in pixels.
        bool reported;
    };
    /// Where the cell lies in "Stage.csv" and in "Dungeon.csv", counted from 1.
    struct Columns {
        int stage;
        int floor;
    };

    /// Puts each case's text in the `column` cell of a stage row and a dungeon row of its own, loads them, and checks
    /// what each record holds in `field` and that the cell's place is reported once, or not at all.
    void expectDistances(const std::string& column, float StageRecord::*field, Columns columns,
                         const std::vector<DistanceCase>& cases) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            tables.stage(static_cast<int>(i) + 1, {{column, cases[i].cell}});
            tables.dungeon(static_cast<int>(i) + 1, {{column, cases[i].cell}});
        }
        tables.load();

        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].cell);
            EXPECT_FLOAT_EQ(StageRecord::normalStages.at(i).*field, cases[i].stageValue);
            EXPECT_FLOAT_EQ(StageRecord::dungeonFloors.at(i).*field, cases[i].floorValue);
            // Rows below the header.
            const int reports = cases[i].reported ? 1 : 0;
            EXPECT_EQ(log.count(fmt::format("Stage.csv, row {}, column {}: ", i + 2, columns.stage)), reports);
            EXPECT_EQ(log.count(fmt::format("Dungeon.csv, row {}, column {}: ", i + 2, columns.floor)), reports);
        }
    }
};

TEST_F(StageTables, EveryKindOfSpawnCell) {
    const StageRecord& stage =
        loadStage({{"victory", "survival:90"}, {"length", 1000}},
                  {"#a:1:wolf:1'1", "", "a:0:tower:100'[YR]", "t:tower:lifePer:0.5", "b:1:wolf=1.75/4;2",
                   "b:1:wolf=1:6/9", "t", "c:1:wolf=2 tower=0.5:3=20", "d:1:wolf=3;5", "d:1:wolf=1;7"});

    std::vector<std::tuple<char, float, float, int, int>> timings;
    for (const ObjectInfo& info : stage.objectInfos) {
        timings.emplace_back(static_cast<char>(info.kind), info.firstDelay, info.interval, info.maxAlive,
                             info.triggerIndex);
    }
    ASSERT_THAT(timings,
                ElementsAre(FieldsAre('a', 0, 0, 1, -1), FieldsAre('b', 2, 4, 3, 0), FieldsAre('b', 0, 9, 6, 0),
                            FieldsAre('c', 3, 20, 1, -1), FieldsAre('d', 5, 0, 1, -1), FieldsAre('d', 12, 0, 1, -1)));

    const BaseObject* tower = BaseObject::getBaseObject("tower");
    EXPECT_THAT(stage.triggerInfos, ElementsAre(FieldsAre(StageTriggerType::lifePer, 0.5f, tower)));
    EXPECT_FLOAT_EQ(stage.objectInfos[0].x.value, 211.2f);
    EXPECT_EQ(stage.objectInfos[0].y.mode, Mode::random);
    EXPECT_EQ(stage.objectInfos[1].baseRate, 1.75f);
    EXPECT_THAT(stage.objectInfos[3].objectCounts.at(1), FieldsAre(tower, 0.5f));
    EXPECT_EQ(stage.survivalTime, 90);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(StageTables, ArrivalsComeFromTheRightEdgeAndStayOnTheGround) {
    const StageRecord& stage = loadStage({{"length", 1000}}, {"d:1:wolf=1;0"});
    const ObjectInfo& wave = stage.objectInfos.at(0);
    const BaseObject* wolf = BaseObject::getBaseObject("wolf");

    EXPECT_FLOAT_EQ(wave.getXPos(stage.length), 2112 - 84.48f);
    EXPECT_EQ(wave.getTargetYPos(333), 333);
    for (int i = 0; i < 500; ++i) {
        EXPECT_THAT(wave.getYPos(wolf), testing::AllOf(testing::Ge(256), testing::Le(580)));
        EXPECT_NEAR(wave.getTargetXPos(0, stage.length), 422.4f, 30);
    }
}

TEST_F(StageTables, KillAllCountsTheFoesThatAreNoBuildings) {
    const StageRecord& stage =
        loadStage({}, {"a:1:wolf:1'1", "a:0:wolf:1'1", "a:1:tower:1'1", "d:1:wolf=3 tower=2;0", "b:1:wolf=1/1"});

    EXPECT_EQ(stage.killCount, 4);
    EXPECT_THAT(log.lines(), ElementsAre("killAll타입은 a와 d타입 리젠만 허용"));
}

TEST_F(StageTables, RewardsPointAtWhatTheyGrant) {
    tables.skill("sNova", {{"notes", "g_desc|g_unlock"}}).heroSkill("sNova").companion("wolf");
    const StageRecord& stage = loadStage({{"rewards", "skill:sNova exp:1.5 itemChoice:loot hired:wolf:2 what"}});

    EXPECT_THAT(stage.rewards,
                ElementsAre(FieldsAre(RewardType::skill, &HeroSkill::heroSkillList.front(), 0, nullptr, nullptr, -1),
                            FieldsAre(RewardType::exp, nullptr, 1.5f, nullptr, nullptr, 0),
                            FieldsAre(RewardType::itemChoice, nullptr, 0, ItemGroup::getItemGroup("loot"), nullptr, 1),
                            FieldsAre(RewardType::hired, nullptr, 0, nullptr, HiredMan::getHiredMan("wolf"), 2),
                            FieldsAre(RewardType::none, nullptr, 0, nullptr, nullptr, 0)));
    EXPECT_EQ(BaseSkill::getBaseSkill("sNova")->ranks[0].rewardStage, 7);
}

TEST_F(StageTables, OnlyTheFirstStageStartsOpen) {
    tables.stage(0).stage(1).stage(2).load();

    EXPECT_EQ(StageRecord::normalStages.at(0).progress, StageProgress::cleared);
    EXPECT_EQ(StageRecord::normalStages.at(1).progress, StageProgress::open);
    EXPECT_EQ(StageRecord::normalStages.at(2).progress, StageProgress::locked);
}

TEST_F(StageTables, ADungeonFloorIsAlwaysWonByAKill) {
    tables.dungeon(1, {{"victory", ""}});
    tables.dungeon(2, {{"victory", "killNum:20"},
                       {"length", 1500},
                       {"elites", "wolf:3"},
                       {"minionCount", 7},
                       {"eliteCount", 2},
                       {"bossCount", 1}});
    tables.load();

    ASSERT_EQ(StageRecord::dungeonFloors.size(), 1u);
    const StageRecord& floor = StageRecord::dungeonFloors[0];
    EXPECT_EQ(std::tie(floor.victory, floor.killCount, floor.length), std::tuple(VictoryCondition::kill, 20, 1500));
    EXPECT_EQ(std::tie(floor.dungeon.corruptCrystalCount, floor.dungeon.activeMinionCount), std::tuple(3, 4));
    EXPECT_THAT(floor.dungeon.elites, ElementsAre(FieldsAre(BaseObject::getBaseObject("wolf"), 3)));
}

TEST_F(StageTables, ALengthThatCannotBePlayedIsReportedAndReplaced) {
    constexpr float kept = StageRecord::defaultLength;
    constexpr float longest = StageRecord::longestLength;
    expectDistances("length", &StageRecord::length, {11, 10},
                    {
                        {"", kept, kept, false},
                        {"620", 1309.44f, 620, false},
                        {"5000000", 10560000, 5000000, false},
                        {"-5", kept, kept, true},
                        {"-1e9", kept, kept, true},
                        {"0", kept, kept, true},
                        {"nan", kept, kept, true},
                        {"inf", kept, kept, true},
                        {"ten", kept, kept, true},
                        {"1e9", longest, longest, true},
                        {"1e30", longest, longest, true},
                        {"1e39", longest, longest, true},
                    });
}

TEST_F(StageTables, AFieldBeginsNoFurtherOutThanTheLongestLength) {
    constexpr float longest = StageRecord::longestLength;
    expectDistances("xOffset", &StageRecord::xOffset, {12, 11},
                    {
                        {"", 0, 0, false},
                        {"120", 253.44f, 120, false},
                        {"-5", -10.56f, -5, false},
                        {"1e9", longest, longest, true},
                        {"-1e30", -longest, -longest, true},
                        {"1e39", longest, longest, true},
                    });
}

TEST_F(StageTables, ADungeonFloorHoldsAFewHundredPlacementsAtMost) {
    tables.dungeon(1, {{"minionCount", "99999999999"}, {"eliteCount", -1}, {"bossCount", 1000}});
    tables.dungeon(2, {{"minionCount", 100}, {"eliteCount", 3}, {"bossCount", 0}});
    tables.load();

    const DungeonPlan& cut = StageRecord::dungeonFloors.at(0).dungeon;
    EXPECT_EQ(std::tie(cut.minionCount, cut.eliteCount, cut.bossCount), std::tuple(100, 0, 100));
    EXPECT_EQ(std::tie(cut.corruptCrystalCount, cut.activeMinionCount), std::tuple(100, 0));
    const DungeonPlan& kept = StageRecord::dungeonFloors.at(1).dungeon;
    EXPECT_EQ(std::tie(kept.minionCount, kept.eliteCount, kept.bossCount), std::tuple(100, 3, 0));
    EXPECT_THAT(log.lines(), ElementsAre(testing::HasSubstr("Dungeon.csv, row 2, column 16: "),
                                         testing::HasSubstr("Dungeon.csv, row 2, column 17: "),
                                         testing::HasSubstr("Dungeon.csv, row 2, column 18: ")));
}

TEST_F(StageTables, DefenceStagesWavesAndBackgrounds) {
    tables.defence(
        47, {{"wave15", 9}, {"exp", 80}, {"firstClearItem", "loot"}, {"repeatItem", "loot"}, {"itemChoice", "gone"}});
    tables.defenceWave(9, {{"object", "wolf"},
                           {"damageFactor", 2},
                           {"lifeFactor", 3},
                           {"extraLevel", 4},
                           {"count", 5},
                           {"firstDelay", 6}});
    tables.background("world1", {{"pieces", "hill.png 40"}, {"x", 100}}).background("world1").load();

    const StageRecord& stage = StageRecord::defenceStages.at(0);
    EXPECT_EQ(stage.getDefenceName(), "g_defence_name_master");
    EXPECT_EQ(stage.getDefenceNumber(), 3);
    EXPECT_EQ(stage.rewards.size(), 4u);
    EXPECT_THAT(log.lines(), ElementsAre("보상으로 없는 아이템그룹이 셋팅되었음 47, gone"));

    const DefenceRegen& wave = DefenceRegen::allDefenceRegenMultimap.find(stage.waveGroups.at(14))->second;
    EXPECT_THAT(wave.objects, ElementsAre(FieldsAre(BaseObject::getBaseObject("wolf"), 4, 5, 6, 2, 3)));
    EXPECT_EQ(wave.total, 5);

    const auto& layers = Background::getBackground(stage.backgroundName)->items;
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_FLOAT_EQ(layers[0].x, 211.2f);
    EXPECT_THAT(layers[0].pieces, ElementsAre(FieldsAre(BackgroundPiece::Kind::image, "hill.png", 0),
                                              FieldsAre(BackgroundPiece::Kind::gap, "", 40)));
}

}  // namespace

}  // namespace dusk
