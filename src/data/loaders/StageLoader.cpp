/*
 * Loads stages, dungeon floors, defence stages, defence waves and backgrounds from CSV tables.
 * Stages and floors share readCommonCells, which takes the column enum as a template argument
 * because the tables begin alike and then part. Lengths, offsets and floor counts outside their
 * limits are reported and replaced, so one bad number does not cost the whole row. Objects and
 * item groups are looked up by name while reading and have to be loaded first, whereas a stage
 * keeps its background only as a name.
 */
#include <cmath>

#include "data/loaders/Loading.h"
#include "data/loaders/SpawnReader.h"
#include "data/objects/BaseObject.h"
#include "data/stages/Background.h"
#include "data/stages/DefenceRegen.h"
#include "engine/core/Parse.h"
#include "engine/core/Saturate.h"

namespace dusk {
namespace {

/// Stages and dungeon floors begin alike.
struct HeadColumn {
    enum { number, textId, background, music, level, count };
};

struct StageColumn {
    // Continues after the shared head, so crystalLife is column 5. From firstSpawn, column 12, to
    // the end of the row each cell is one spawn or trigger.
    enum { crystalLife = HeadColumn::count, rewards, goldMin, goldMax, victory, length, xOffset, firstSpawn };
};

struct DungeonColumn {
    enum {
        // Floors have no crystal life, so their rewards are in column 5, where a stage's are in
        // column 6. Shared code has to use the names from its template argument, never a fixed
        // number.
        rewards = HeadColumn::count,
        goldMin,
        goldMax,
        victory,
        length,
        xOffset,
        reviveFee,
        minions,
        elites,
        bosses,
        minionCount,
        eliteCount,
        bossCount,
        minionInterval,
        minionBudget,
        minionRateFactor,
        spare1,
        spare2,
        count
    };
};

struct DefenceColumn {
    // Columns 2 to 16 hold the wave groups, 15 of them; loadDefenceStage reads from firstWave up
    // to exp, so moving either changes how many waves are read.
    enum { number, level, firstWave, exp = 17, goldMin, goldMax, firstClearItem, repeatItem, itemChoice, count };
};

struct WaveColumn {
    enum { group, levelValue, object, damageFactor, lifeFactor, extraLevel, objectCount, firstDelay, count };
};

struct BackgroundColumn {
    enum { name, pieces, spare1, x, spare2, zOrder, scrollFactor, count };
};

constexpr float defenceXOffset = 253.44f;
/// Of minions, of elites and of bosses: more than a floor has room for, and each one holds a placement and a trigger.
constexpr int mostDungeonPlacements = 100;

// Number 1 is where play starts, later numbers begin locked, and numbers below 1 count as cleared
// from the outset.
StageProgress initialProgress(int number) {
    if (number < 1) return StageProgress::cleared;
    return number == 1 ? StageProgress::open : StageProgress::locked;
}

void readRewards(const TableRow& row, int column, StageRecord& stage) {
    for (const std::string& entry : row.list(column)) {
        // False means that an entry lacks its argument. Unknown names are reported inside the call
        // and do not lead here, so no entry is reported twice.
        if (!DataReader::pushRewardStrDataToVector(entry, stage.rewards, stage.number)) {
            row.report(column, "expected type:argument", entry);
        }
    }
}

void readVictory(const TableRow& row, int column, StageRecord& stage) {
    const StringVector pieces(row.text(column), ':');
    const VictoryCondition::Type victory = VictoryCondition::strToVar(pieces.piece(0));
    if (victory == VictoryCondition::none) return logDataError("승리조건이 잘못입력되었음!");
    // Every condition but killAll needs an argument after the ':'. On this return, as on the one
    // above, the record keeps its default victory.
    if (victory != VictoryCondition::killAll && !row.split(column, row.text(column), ':', 2)) return;

    const std::string& argument = pieces.piece(1);
    stage.victory = victory;
    // The kill count of killAll is not set here, as the placements are not read yet; loadStage
    // counts them afterwards.
    if (victory == VictoryCondition::killNum) stage.killCount = parseInt(argument);
    if (victory == VictoryCondition::survival) stage.survivalTime = parseFloat(argument);
    if (victory == VictoryCondition::killGrade) stage.killGrade = parseInt(argument);
    if (victory == VictoryCondition::kill) {
        stage.victoryObject =
            orReport(BaseObject::getBaseObject(argument),
                     "%d스테이지에서 없는 오브젝트 (%s)를 승리조건으로 로딩하려고 했다", stage.number, argument);
    }
}

/// A length in `unit` design pixels. An empty cell gives the default length, and so does one that cannot be played;
/// a length beyond the longest is cut to it. Both are reported.
float readLength(const TableRow& row, int column, float unit) {
    if (row.text(column).empty()) return StageRecord::defaultLength;

    // In double, so that the largest float times the unit is still too long rather than infinite.
    const double length = static_cast<double>(row.number(column)) * unit;
    // Written as a negation so that NaN is caught as well: every comparison with NaN is false, and
    // "length <= 0" would let it through.
    if (!(length > 0) || std::isinf(length)) {
        row.report(column, "a length must be above 0; the default length is kept", row.text(column));
        return StageRecord::defaultLength;
    }
    if (length > StageRecord::longestLength) {
        row.report(column, fmt::format("longer than a stage can be; cut to {} pixels", StageRecord::longestLength),
                   row.text(column));
        return StageRecord::longestLength;
    }
    return static_cast<float>(length);
}

/// Where the field begins, in `unit` design pixels. One further from 0 than the longest length is cut to that, and
/// reported: beyond it the field's positions would be drawn on whole pixels no more.
float readXOffset(const TableRow& row, int column, float unit) {
    const double offset = static_cast<double>(row.number(column)) * unit;
    // NaN fails this comparison too and is cut like an offset that is too large.
    if (std::abs(offset) <= StageRecord::longestLength) return static_cast<float>(offset);
    row.report(column, fmt::format("further than a stage can begin; cut to {} pixels", StageRecord::longestLength),
               row.text(column));
    // Keeps the side: an offset too far to the left becomes minus the longest length, one too far
    // to the right plus the longest length.
    return std::copysign(StageRecord::longestLength, static_cast<float>(offset));
}

/// What stages and dungeon floors have in common. Lengths are written in `unit` design pixels.
template <class Column>
StageRecord readCommonCells(const TableRow& row, StageKind kind, float unit) {
    // The number is set with the record, before the rewards and the victory are read, because
    // their error messages name the stage.
    StageRecord stage{
        .kind = kind,
        .number = row.integer(HeadColumn::number),
        .textId = row.text(HeadColumn::textId),
        .backgroundName = row.text(HeadColumn::background),
        .music = row.text(HeadColumn::music) + ".ogg",
        .level = row.integer(HeadColumn::level),
        .xOffset = readXOffset(row, Column::xOffset, unit),
        .goldMin = row.integer(Column::goldMin),
        .goldMax = row.integer(Column::goldMax),
    };
    // Set here because the spawn cells, which loadStage reads next, place objects relative to the
    // length.
    stage.length = readLength(row, Column::length, unit);
    readRewards(row, Column::rewards, stage);
    readVictory(row, Column::victory, stage);
    return stage;
}

/// The kill goal of a "killAll" stage. Buildings need not fall.
int countFoes(const StageRecord& stage) {
    int foes = 0;
    const auto add = [&](const BaseObject* object, double count) {
        // The sum is made in double and only then turned back into an int, so the addition itself
        // cannot overflow. An object that was not found counts for nothing.
        if (object && object->type != GameObjectType::building) foes = toInt(foes + count);
    };
    for (const ObjectInfo& info : stage.objectInfos) {
        // Team 0 is not counted among the foes.
        if (info.team == 0) continue;

        if (info.kind == ObjectInfo::Kind::placed) {
            add(info.object, 1);
        } else if (info.kind == ObjectInfo::Kind::wave) {
            // Counts each entry of the wave apart. A wave of 3 soldiers and 2 buildings adds 3 to
            // the goal, and a single placed foe adds 1.
            for (const auto& [object, count] : info.objectCounts) add(object, count);
        } else {
            // The placement stays in the stage but adds nothing to the goal.
            logDataError("killAll타입은 a와 d타입 리젠만 허용");
        }
    }
    return foes;
}

std::vector<DungeonObject> readPool(const TableRow& row, int column) {
    std::vector<DungeonObject> pool;
    for (const std::string& entry : row.list(column)) {
        const auto pieces = row.split(column, entry, ':', 2);
        // Skips only the faulty entry; the rest of the pool is still read.
        if (!pieces) continue;

        const std::string& name = pieces->at(0);
        const BaseObject* object =
            orReport(BaseObject::getBaseObject(name), "던전(%d) 오브젝트 데이터 오류 (%s) 없는 오브젝트임",
                     row.integer(HeadColumn::number), name);
        // An object that was not found still takes its place in the pool, so whoever reads the
        // pool has to check the pointer.
        pool.push_back({object, parseFloat(pieces->at(1))});
    }
    return pool;
}

/// A count of a floor's placements. One below 0 is taken as 0, and one beyond the most as the most; both are reported.
int readPlacementCount(const TableRow& row, int column) {
    const int count = row.integer(column);
    if (count < 0) {
        row.report(column, "a count cannot be below 0; 0 is kept", row.text(column));
        return 0;
    }
    if (count > mostDungeonPlacements) {
        row.report(column, fmt::format("more than a floor can hold; cut to {}", mostDungeonPlacements),
                   row.text(column));
        return mostDungeonPlacements;
    }
    return count;
}

/// An elite of a small grade comes in large numbers: the floor cuts them to the most at once, and this says so.
void reportCrowdedElites(const TableRow& row, const std::vector<DungeonObject>& elites) {
    for (const DungeonObject& elite : elites) {
        // Unknown names were reported by readPool and have no grade to look at.
        if (!elite.object) continue;
        const float grade = elite.object->getStatValue(Stat::grade);
        if (DungeonPlan::eliteGroup(grade).crowded) {
            reportCutToMostAtOnce(row, DungeonColumn::elites, fmt::format("{} of grade {}", elite.object->name, grade));
        }
    }
}

DungeonPlan readDungeonPlan(const TableRow& row) {
    using Column = DungeonColumn;
    // The three counts pass through readPlacementCount and end up between 0 and 100; the interval,
    // budget and rate factor are taken as written.
    DungeonPlan plan{
        .minions = readPool(row, Column::minions),
        .elites = readPool(row, Column::elites),
        .bosses = readPool(row, Column::bosses),
        .minionCount = readPlacementCount(row, Column::minionCount),
        .eliteCount = readPlacementCount(row, Column::eliteCount),
        .bossCount = readPlacementCount(row, Column::bossCount),
        .minionInterval = row.number(Column::minionInterval),
        .minionBudget = row.number(Column::minionBudget),
        .minionRateFactor = row.number(Column::minionRateFactor),
        .spare = {row.number(Column::spare1), row.number(Column::spare2)},
    };
    reportCrowdedElites(row, plan.elites);
    // Each elite and each boss accounts for one crystal, and the active minions are what remains
    // of the minion count. With 10 minions, 2 elites and 1 boss there are 3 crystals and 7 active
    // minions.
    const double crystals = static_cast<double>(plan.eliteCount) + plan.bossCount;
    plan.corruptCrystalCount = toInt(crystals);
    plan.activeMinionCount = toInt(plan.minionCount - crystals);
    return plan;
}

void readDefenceRewards(const TableRow& row, StageRecord& stage) {
    constexpr std::pair<int, RewardType::Type> itemColumns[] = {
        {DefenceColumn::firstClearItem, RewardType::itemGroupOnce},
        {DefenceColumn::repeatItem, RewardType::itemGroupSecond},
        {DefenceColumn::itemChoice, RewardType::itemChoice},
    };
    // An exp of 0 adds no reward at all, unlike the item columns below.
    if (const float exp = row.number(DefenceColumn::exp); exp != 0) {
        stage.rewards.push_back({.type = RewardType::exp, .exp = exp, .count = 1});
    }
    // All three are appended in this order, whether or not the group is found, so a stage ends up
    // with three rewards, or four with exp.
    for (const auto& [column, type] : itemColumns) {
        stage.rewards.push_back(
            {.type = type, .itemGroup = findRewardedGroup(row.text(column), stage.number), .count = 1});
    }
}

BackgroundPiece readBackgroundPiece(const std::string& text) {
    // A ".png" anywhere in the text makes it an image; all other text is read as the width of a
    // gap. "hill.png" is an image and "120" a gap of 120, which is not scaled here.
    if (text.find(".png") != text.npos) return {.kind = BackgroundPiece::Kind::image, .imageName = text};
    return {.kind = BackgroundPiece::Kind::gap, .gap = parseFloat(text)};
}

}  // namespace

void DataReader::loadStage() {
    // Only the cells before firstSpawn are required, so a stage without any spawn is accepted.
    forEachRow("Stage.csv", StageColumn::firstSpawn, [](const TableRow& row) {
        StageRecord stage = readCommonCells<StageColumn>(row, StageKind::normal, dataUnitX);
        stage.progress = initialProgress(stage.number);
        stage.crystalLifeFactor = row.number(StageColumn::crystalLife);

        // One reader serves the whole row, because it remembers the open trigger and the wave
        // time. A new one for each row keeps them from leaking into the next stage.
        SpawnReader spawns(row, stage);
        for (int column = StageColumn::firstSpawn; column < row.size(); ++column) spawns.read(column);
        // Has to follow the spawn cells, as the goal is counted from the placements they left in
        // the record.
        if (stage.victory == VictoryCondition::killAll) stage.killCount = countFoes(stage);
        StageRecord::normalStages.push_back(std::move(stage));
    });
}

void DataReader::loadDungeonStage() {
    forEachRow("Dungeon.csv", DungeonColumn::count, [](const TableRow& row) {
        // Tested before the common cells are read, so a row without a victory condition is left
        // out with no report about its other cells.
        if (row.text(DungeonColumn::victory).empty()) return;

        // The unit is 1 because this table gives its lengths in design pixels, while Stage.csv
        // gives them in units of dataUnitX.
        StageRecord floor = readCommonCells<DungeonColumn>(row, StageKind::dungeon, 1);
        // What has to die is chosen each time that the floor is generated.
        floor.victory = VictoryCondition::kill;
        // Replaces whatever readCommonCells took from the victory cell, so no object named there
        // lingers as the target.
        floor.victoryObject = nullptr;
        floor.reviveFee = row.integer(DungeonColumn::reviveFee);
        floor.dungeon = readDungeonPlan(row);
        StageRecord::dungeonFloors.push_back(std::move(floor));
    });
}

void DataReader::loadDefenceStage() {
    using Column = DefenceColumn;
    forEachRow("Defence.csv", Column::count, [](const TableRow& row) {
        // This table has no cells for the background, the offset or the victory condition, so all
        // defence stages share the values given here.
        StageRecord stage{
            .kind = StageKind::defence,
            .number = row.integer(Column::number),
            .backgroundName = "world1",
            .level = row.integer(Column::level),
            .xOffset = defenceXOffset,
            .progress = initialProgress(row.integer(Column::number)),
            .goldMin = row.integer(Column::goldMin),
            .goldMax = row.integer(Column::goldMax),
            .victory = VictoryCondition::defence,
        };
        stage.setDefenceType();
        // Each cell is appended whatever it holds, so entry i of the list is the cell in column 2
        // + i.
        for (int column = Column::firstWave; column < Column::exp; ++column)
            stage.waveGroups.push_back(row.integer(column));
        readDefenceRewards(row, stage);
        StageRecord::defenceStages.push_back(std::move(stage));
    });
}

void DataReader::loadDefenceRegen() {
    using Column = WaveColumn;
    // Rows come in two lengths. One of 2 cells gives a wave with a group and a level value but no
    // objects, and one of 8 or more adds a single object. A row of 3 to 7 cells is reported and
    // dropped.
    forEachRow("DefenceRegen.csv", Column::object, [](const TableRow& row) {
        DefenceRegen wave{.waveGroup = row.integer(Column::group), .levelValue = row.integer(Column::levelValue)};
        if (row.size() >= Column::count) {
            // The count after the cut serves as both the wave's total and the count of its only
            // object, so the two agree.
            wave.total = cutToMostAtOnce(row, Column::objectCount, row.integer(Column::objectCount),
                                         row.text(Column::objectCount));
            wave.objects.push_back({
                .object = BaseObject::getBaseObject(row.text(Column::object)),
                .extraLevel = row.integer(Column::extraLevel),
                .count = wave.total,
                .firstDelay = row.integer(Column::firstDelay),
                .damageFactor = row.number(Column::damageFactor),
                .lifeFactor = row.number(Column::lifeFactor),
            });
        } else if (row.size() > Column::object) {
            return row.report(row.size(), "the cell is missing", row.text(Column::object));
        }
        // Several rows may share a group: each wave is added beside the earlier ones and replaces
        // none.
        DefenceRegen::allDefenceRegenMultimap.emplace(wave.waveGroup, wave);
    });
}

void DataReader::loadBackground() {
    using Column = BackgroundColumn;
    forEachRow("Background.csv", Column::count, [](const TableRow& row) {
        // The cells are scaled by their axis: x by the horizontal unit and the second spare by the
        // vertical one. The scroll factor is taken as it is.
        BackgroundItem layer{
            .x = row.number(Column::x) * dataUnitX,
            .zOrder = row.integer(Column::zOrder),
            .scrollFactor = row.number(Column::scrollFactor),
            .spare = {row.number(Column::spare1), row.number(Column::spare2) * dataUnitY},
        };
        for (const std::string& text : row.list(Column::pieces)) layer.pieces.push_back(readBackgroundPiece(text));
        // The first row of a name creates the background and each further row appends a layer, so
        // the layers keep the order of the table.
        Background::allBackgroundMap[row.text(Column::name)].items.push_back(std::move(layer));
    });
}

}  // namespace dusk
