// A stage plays whatever number a table cell holds: one that cannot be played is reported at load, and no number
// overflows, inverts a range or makes the battle hold memory after it. The sanitized build checks the first two.

#include "support/BattleTest.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

struct ExtremeCell {
    std::string name;
    StageKind kind;
    std::string table;
    std::string column;
    std::string value;
    std::string report;  ///< What the log says at load; empty when the value is played as it is.
};

void PrintTo(const ExtremeCell& cell, std::ostream* out) {
    *out << cell.table << " " << cell.column << "=" << cell.value;
}

class ExtremeCells : public BattleTest, public testing::WithParamInterface<ExtremeCell> {
protected:
    ExtremeCells() {
        tables.object("rat", {{"speed", 40}, {"grade", 1}, {"skills", "sBite"}});
        tables.effect("eBite", {{"minValue", 5}});
        tables.skill("sBite", {{"effects", "eBite"}});
        for (const char* crystal : {"spiritCrystal", "defenseCrystal", "dBloodCrystal", "dCorruptCrystal"}) {
            tables.object(crystal, {{"type", "building"}, {"speed", 0}});
        }
    }

    /// The row's cells, with the case's cell if it is of this table.
    TestTables::Cells with(const std::string& table, TestTables::Cells cells) {
        if (GetParam().table == table) cells.emplace_back(GetParam().column, GetParam().value);
        return cells;
    }
};

TEST_P(ExtremeCells, AreReportedAtLoadAndPlayWithoutFault) {
    tables.stage(1, with("Stage", {{"victory", "killNum:9999"}}), {"a:1:rat:300'200", "b:1:rat=1/2"});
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
    run(20);
    world.defeat();
    run(5);
    EXPECT_FALSE(world.isRunning());
}

// Each was tried on the code before the mends: the sanitized build aborted, or the battle never ended.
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
                    ExtremeCell{"WaveExtraLevel", StageKind::defence, "DefenceRegen", "extraLevel", "99999999999", ""}),
    [](const testing::TestParamInfo<ExtremeCell>& info) { return info.param.name; });

}  // namespace
}  // namespace dusk
