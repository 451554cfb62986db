/*
 * Turns the spawn cells of a stage row, one per call, into placements and triggers of the stage
 * record. The first character of a cell gives its kind, and readPlacement hands the pieces to the
 * reader for that kind. The open trigger and the time of the last wave carry over from cell to
 * cell, so one reader has to take the cells of a row from left to right.
 */
#include "data/loaders/SpawnReader.h"

#include "data/loaders/Loading.h"
#include "data/objects/BaseObject.h"
#include "engine/core/Parse.h"
#include "engine/core/Saturate.h"

namespace dusk {
namespace {

using Kind = ObjectInfo::Kind;

/// The pieces of a cell, which are joined by ':'.
enum Piece { kindPiece, teamPiece, objectsPiece, detailPiece };

const BaseObject* findObject(const std::string& name, std::string_view complaint) {
    return orReport(BaseObject::getBaseObject(name), complaint, name);
}

// Called for x and y apart, so one can be random while the other is fixed, as in "[xr]'120". Only
// a fixed coordinate is scaled by the unit.
ObjectInfo::Position readCoordinate(std::string_view text, std::string_view randomMark, float unit) {
    if (equalsIgnoringCase(text, randomMark)) return {ObjectInfo::PositionMode::random};
    return {ObjectInfo::PositionMode::fixed, parseFloat(text) * unit};
}

// The fewest pieces that a kind can do with: 4 for placed and group, 3 for byRate and wave, 2 for
// others. The fourth piece of byRate, its limit, is optional and tested in readByRate.
int neededPieces(Kind kind) {
    if (kind == Kind::placed || kind == Kind::group) return detailPiece + 1;
    return kind == Kind::byRate || kind == Kind::wave ? objectsPiece + 1 : teamPiece + 1;
}

}  // namespace

void SpawnReader::read(int column) {
    column_ = column;
    const std::string& cell = row_.text(column);
    // Such a cell changes neither the open trigger nor the wave time.
    if (cell.empty() || cell.front() == '#' || cell.front() == '/') return;
    // Has to come before the cast to Kind, as a trigger is no placement.
    if (cell.front() == 't') return readTrigger(cell);

    ObjectInfo info{.kind = Kind(cell.front()), .triggerIndex = openTrigger_};
    if (readPlacement(cell, info)) stage_.objectInfos.push_back(std::move(info));
}

/// "t:object:type:value" opens a trigger, and the next "t" closes it.
void SpawnReader::readTrigger(const std::string& cell) {
    // Whatever follows the "t", an open trigger is closed without parsing the cell, so triggers
    // cannot nest. In the row "t:...", "a:...", "t", "b:..." the first placement belongs to the
    // trigger and the second to none.
    if (openTrigger_ != ObjectInfo::noTrigger) {
        openTrigger_ = ObjectInfo::noTrigger;
    } else if (const auto pieces = split(cell, ':', 4)) {
        // The size before the push is the index of the new trigger, which the placements after it
        // will carry.
        openTrigger_ = static_cast<int>(stage_.triggerInfos.size());
        stage_.triggerInfos.push_back({
            .type = StageTriggerType::strToVar(pieces->at(2)),
            .value = parseFloat(pieces->at(3)),
            .object = findObject(pieces->at(1), "스테이지에서 없는 오브젝트를 트리거로 사용하려고 했다 %s"),
        });
    }
}

bool SpawnReader::readPlacement(const std::string& cell, ObjectInfo& info) {
    const auto pieces = split(cell, ':', neededPieces(info.kind));
    if (!pieces) return false;

    info.team = parseInt(pieces->at(teamPiece));
    switch (info.kind) {
        case Kind::placed: return readPlaced(*pieces, info);
        case Kind::byRate: return readByRate(*pieces, info);
        case Kind::group: return readGroup(*pieces, info);
        case Kind::wave: return readWave(*pieces, info);
        default: return true;  // Kept, though it never spawns.
    }
}

/// "a:team:object:x'y"
bool SpawnReader::readPlaced(const StringVector& pieces, ObjectInfo& info) const {
    const auto position = split(pieces[detailPiece], '\'', 2);
    if (!position) return false;

    info.object = findObject(pieces[objectsPiece], "스테이지에서 a타입으로 없는 오브젝트를 로딩하려고 했다 %s");
    info.x = readCoordinate(position->at(0), "[xr]", dataUnitX);
    info.y = readCoordinate(position->at(1), "[yr]", dataUnitY);
    return true;
}

/// "b:team:object=rate:maxAlive/interval;delay", or "b:team:object=rate/interval;delay" for twice the rate alive.
bool SpawnReader::readByRate(const StringVector& pieces, ObjectInfo& info) const {
    const auto objectAndRate = split(pieces[objectsPiece], '=', 2);
    if (!objectAndRate) return false;

    // "b:1:x=2:5/3;1" has a limit: rate 2, at most 5 alive, interval 3, first delay 1.
    // "b:1:x=2/3;1" has none, so the times follow the rate and 2 * 2 = 4 may be alive.
    const bool hasLimit = pieces.size() > detailPiece;
    const auto numberAndTimes = split(hasLimit ? pieces[detailPiece] : objectAndRate->at(1), '/', 2);
    if (!numberAndTimes) return false;

    const StringVector times(numberAndTimes->at(1), ';');
    info.object = findObject(objectAndRate->at(0), "스테이지에서 b타입으로 없는 오브젝트를 로딩하려고 했다 %s");
    // Without a limit this piece still has its times attached, as in "2/3;1", so parseFloat has to
    // stop after the leading number.
    info.baseRate = parseFloat(objectAndRate->at(1));
    const int maxAlive = hasLimit ? parseInt(numberAndTimes->at(0)) : toInt(2 * info.baseRate);
    info.maxAlive = cutToMostAtOnce(row_, column_, maxAlive, numberAndTimes->at(0));
    info.interval = parseFloat(times.piece(0));
    info.firstDelay = parseFloat(times.piece(1));
    info.enterFromRight(stage_.length);
    return true;
}

/// "c:team:object=count object=count:delay=interval"
bool SpawnReader::readGroup(const StringVector& pieces, ObjectInfo& info) const {
    const StringVector times(pieces[detailPiece], '=');
    info.firstDelay = parseFloat(times.piece(0));
    info.interval = parseFloat(times.piece(1));
    info.enterFromRight(stage_.length);
    return readCounts(pieces[objectsPiece], "스테이지에서 c타입으로 없는 오브젝트를 로딩하려고 했다 %s", info);
}

/// "d:team:object=count object=count;delay", where the delay counts from the previous wave.
bool SpawnReader::readWave(const StringVector& pieces, ObjectInfo& info) {
    const auto listAndDelay = split(pieces[objectsPiece], ';', 2);
    if (!listAndDelay) return false;
    if (!readCounts(listAndDelay->at(0), "스테이지에서 d타입으로 없는 오브젝트를 로딩하려고 했다 %s", info))
        return false;

    // Added only once the counts are read, so a rejected list does not delay the waves after it.
    // Delays of 5, 10 and 5 give first delays of 5, 15 and 20.
    waveTime_ += parseFloat(listAndDelay->at(1));
    info.firstDelay = waveTime_;
    info.enterFromRight(stage_.length);
    return true;
}

bool SpawnReader::readCounts(const std::string& list, std::string_view complaint, ObjectInfo& info) const {
    for (const std::string& entry : StringVector(list, ' ')) {
        const auto objectAndCount = split(entry, '=', 2);
        // One faulty entry rejects the whole cell: false goes back to read(), which then drops the
        // placement with the counts gathered so far.
        if (!objectAndCount) return false;
        const std::string& count = objectAndCount->at(1);
        info.objectCounts.push_back(
            {findObject(objectAndCount->at(0), complaint), cutToMostAtOnce(row_, column_, parseFloat(count), count)});
    }
    return true;
}

}  // namespace dusk
