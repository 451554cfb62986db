// A stage plays whatever number a table cell holds: one that cannot be played is reported at load, and no number
// overflows, inverts a range or makes the battle hold memory after it. The sanitized build checks the first two.

#include "state/companions/HiredManManager.h"
#include "support/BattleTest.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

struct ExtremeCell {
    std::string name;
    StageKind kind;
    std::string table;
    std::string column;  ///< "spawn" for one more spawn cell of the stage.
    std::string value;
    std::string report;  ///< What the log says at load; empty when the value is played as it is.
};

void PrintTo(const ExtremeCell& cell, std::ostream* out) {
    *out << cell.table << " " << cell.column << "=" << cell.value;
}

class ExtremeCells : public BattleTest, public testing::WithParamInterface<ExtremeCell> {
protected:
    ExtremeCells() {
        tables.object("rat", with("BaseObject", {{"speed", 40}, {"grade", 1}, {"skills", "sBite"}}));
        tables.effect("eBite", {{"minValue", 5}});
        tables.skill("sBite", {{"effects", "eBite"}});
        for (const char* crystal : {"spiritCrystal", "defenseCrystal", "dBloodCrystal", "dCorruptCrystal"}) {
            tables.object(crystal, {{"type", "building"}, {"speed", 0}});
        }
    }

    /// The row's cells, with the case's cell if it is of this table.
    TestTables::Cells with(const std::string& table, TestTables::Cells cells) {
        if (GetParam().table == table && GetParam().column != "spawn") {
            cells.emplace_back(GetParam().column, GetParam().value);
        }
        return cells;
    }

    /// The stage's spawn cells, and the case's if it is one.
    TestTables::Texts withSpawn(TestTables::Texts cells) {
        if (GetParam().column == "spawn") cells.push_back(GetParam().value);
        return cells;
    }
};

TEST_P(ExtremeCells, AreReportedAtLoadAndPlayWithoutFault) {
    tables.stage(1, with("Stage", {{"victory", "killNum:9999"}}), withSpawn({"a:1:rat:300'200", "b:1:rat=1/2"}));
    tables.dungeon(1, with("Dungeon", {{"minions", "rat:1"},
                                       {"elites", "rat:1"},
                                       {"bosses", "rat:1"},
                                       {"minionCount", 3},
                                       {"eliteCount", 1},
                                       {"bossCount", 1}}));
    tables.defence(1, with("Defence", {}));
    tables.defenceWave(1, with("DefenceRegen", {{"object", "rat"}, {"count", 2}}));
    loadTables();

    const ExtremeCell& cell = GetParam();
    if (cell.report.empty()) {
        EXPECT_EQ(log.count(".csv, row"), 0);
    } else {
        EXPECT_EQ(log.count(cell.report), 1);
    }
    std::vector<Stage>& stages = StageManager::get()->stagesOf(cell.kind);
    ASSERT_EQ(stages.size(), 1u);
    play(stages.front());
    // On a floor, the first crystal to fall wakes the first elite.
    if (const std::vector<GameObject*> crystals = living("dCorruptCrystal"); !crystals.empty()) {
        crystals.front()->calcLife(-crystals.front()->stat(Stat::maxLife), &hero());
    }
    run(20);
    world.defeat();
    run(5);
    EXPECT_FALSE(world.isRunning());
}

// Each was tried on the code before the mends: the sanitized build aborted or ran out of memory, the battle never
// ended, or the cell went unreported; but for EveryStepByRate, EliteWithoutGrade and EliteOfGradeBelowZero, which show
// cells that were played safely already.
INSTANTIATE_TEST_SUITE_P(
    Cells, ExtremeCells,
    testing::Values(ExtremeCell{"StageLength", StageKind::normal, "Stage", "length", "1e30",
                                "Stage.csv, row 2, column 11: longer than a stage can be"},
                    ExtremeCell{"DungeonLengthBelowZero", StageKind::dungeon, "Dungeon", "length", "-1",
                                "Dungeon.csv, row 2, column 10: a length must be above 0"},
                    ExtremeCell{"DungeonLengthFarBelowZero", StageKind::dungeon, "Dungeon", "length", "-1e9",
                                "Dungeon.csv, row 2, column 10: a length must be above 0"},
                    ExtremeCell{"DungeonLengthNotANumber", StageKind::dungeon, "Dungeon", "length", "nan",
                                "Dungeon.csv, row 2, column 10: a length must be above 0"},
                    ExtremeCell{"DungeonMinions", StageKind::dungeon, "Dungeon", "minionCount", "99999999999",
                                "Dungeon.csv, row 2, column 16: more than a floor can hold"},
                    ExtremeCell{"DungeonElites", StageKind::dungeon, "Dungeon", "eliteCount", "99999999999",
                                "Dungeon.csv, row 2, column 17: more than a floor can hold"},
                    ExtremeCell{"DungeonBosses", StageKind::dungeon, "Dungeon", "bossCount", "99999999999",
                                "Dungeon.csv, row 2, column 18: more than a floor can hold"},
                    ExtremeCell{"DungeonNumber", StageKind::dungeon, "Dungeon", "number", "-99999999999", ""},
                    ExtremeCell{"DefenceLevel", StageKind::defence, "Defence", "level", "99999999999", ""},
                    ExtremeCell{"DefenceLevelBelowZero", StageKind::defence, "Defence", "level", "-99999999999", ""},
                    ExtremeCell{"WaveExtraLevel", StageKind::defence, "DefenceRegen", "extraLevel", "99999999999", ""},
                    ExtremeCell{"WaveCount", StageKind::defence, "DefenceRegen", "count", "99999999999",
                                "DefenceRegen.csv, row 2, column 7: more than can appear at once"},
                    ExtremeCell{"GroupCount", StageKind::normal, "Stage", "spawn", "c:1:rat=1 rat=3e38:0=0",
                                "Stage.csv, row 2, column 15: more than can appear at once"},
                    ExtremeCell{"WaveOfStageCount", StageKind::normal, "Stage", "spawn", "d:1:rat=99999999999;0",
                                "Stage.csv, row 2, column 15: more than can appear at once"},
                    ExtremeCell{"MostAlive", StageKind::normal, "Stage", "spawn", "b:1:rat=1e30:99999999999/1;0",
                                "Stage.csv, row 2, column 15: more than can appear at once"},
                    ExtremeCell{"TwiceTheRateAlive", StageKind::normal, "Stage", "spawn", "b:1:rat=1e30/1;0",
                                "Stage.csv, row 2, column 15: more than can appear at once"},
                    ExtremeCell{"EveryStepByRate", StageKind::normal, "Stage", "spawn", "b:1:rat=5:10/-1;0", ""},
                    ExtremeCell{"EliteOfTinyGrade", StageKind::dungeon, "BaseObject", "grade", "0.0001",
                                "Dungeon.csv, row 2, column 14: more than can appear at once"},
                    ExtremeCell{"EliteOfSmallestGrade", StageKind::dungeon, "BaseObject", "grade", "0.000001",
                                "Dungeon.csv, row 2, column 14: more than can appear at once"},
                    ExtremeCell{"EliteWithoutGrade", StageKind::dungeon, "BaseObject", "grade", "0", ""},
                    ExtremeCell{"EliteOfGradeBelowZero", StageKind::dungeon, "BaseObject", "grade", "-1", ""}),
    [](const testing::TestParamInfo<ExtremeCell>& info) { return info.param.name; });

class ExtremeCompanion : public BattleTest {};

// Neither the most alive nor how many join at once bounds the other.
TEST_F(ExtremeCompanion, JoinsNoMoreThanCanAppearAtOnce) {
    tables.object("squire", {{"speed", 40}});
    tables.companion("squire",
                     {{"hired", "true"}, {"interval", 1}, {"maxAlive", "99999999999"}, {"rate", "99999999999"}});
    tables.stage(1, {{"victory", "killNum:99"}});
    loadTables();
    EXPECT_EQ(log.count("HiredManReforge.csv, row 2, column 7: more than can appear at once"), 1);
    EXPECT_EQ(log.count("HiredManReforge.csv, row 2, column 8: more than can appear at once"), 1);
    ASSERT_TRUE(HiredManManager::get().equip(&HiredManManager::get().companions().front(), 0));

    play(StageManager::get()->stagesOf(StageKind::normal).front());
    run(1.5f);
    EXPECT_EQ(std::ssize(living("squire")), mostObjectsAtOnce);
}

// A rolled option may add to both counts beyond what the table's cells may hold.
TEST_F(ExtremeCompanion, JoinsNoMoreThanCanAppearAtOnceWhateverItsOptionsAdd) {
    tables.object("squire", {{"speed", 40}});
    tables.companion("squire", {{"hired", "true"}, {"interval", 1}, {"maxAlive", 2}, {"rate", 1}});
    tables.stage(1, {{"victory", "killNum:99"}});
    loadTables();
    CpHiredMan& squire = HiredManManager::get().companions().front();
    ASSERT_TRUE(HiredManManager::get().equip(&squire, 0));
    for (const Stat::Att count : {Stat::regenCount, Stat::maxRegenCount}) {
        squire.setStatValue(count, ValuesType::add, 1e30f);
    }

    play(StageManager::get()->stagesOf(StageKind::normal).front());
    run(1.5f);
    EXPECT_EQ(std::ssize(living("squire")), mostObjectsAtOnce);
}

}  // namespace
}  // namespace dusk
