#pragma once

#include "data/csv/TableRow.h"
#include "data/stages/StageRecord.h"

namespace dusk {

/// Reads the spawn cells of one row of "Stage.csv", in order, into the stage's placements and triggers.
/// A cell that lacks a piece is reported and skipped.
class SpawnReader {
public:
    /// The stage's length must be set.
    SpawnReader(const TableRow& row, StageRecord& stage) : row_(row), stage_(stage) {}

    void read(int column);

private:
    void readTrigger(const std::string& cell);
    bool readPlacement(const std::string& cell, ObjectInfo& info);
    bool readPlaced(const StringVector& pieces, ObjectInfo& info) const;
    bool readByRate(const StringVector& pieces, ObjectInfo& info) const;
    bool readGroup(const StringVector& pieces, ObjectInfo& info) const;
    bool readWave(const StringVector& pieces, ObjectInfo& info);
    bool readCounts(const std::string& list, std::string_view complaint, ObjectInfo& info) const;

    std::optional<StringVector> split(std::string_view value, char separator, int neededPieces) const {
        return row_.split(column_, value, separator, neededPieces);
    }

    const TableRow& row_;
    StageRecord& stage_;
    int column_ = 0;
    int openTrigger_ = ObjectInfo::noTrigger;
    float waveTime_ = 0;
};

}  // namespace dusk
