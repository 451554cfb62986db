/*
 * Turns field positions into cells and keeps the entries of each column sorted, so that the
 * searches can read a place as a plain span. An insertion finds or makes the column's slot, puts
 * the entry in by id, shifts the later `starts` and marks the place as occupied; a removal
 * reverses this. The masks, `starts` and the sorted `farColumns_` must agree after each change,
 * because the searches rely on them without checking. `remove` and `refresh` need the cell that
 * the object was inserted with.
 */
#include "world/space/ObjectGrid.h"

#include <cmath>

#include "engine/core/Saturate.h"
#include "world/GameObject.h"

namespace dusk {

namespace {

// A cell is 30 table units each way; a unit is 2.112 pixels wide, 2 deep and 1 high.
constexpr float cellsPerUnit = 0.033333335f;
constexpr float pixelsPerUnitX = 2.112f;
constexpr float pixelsPerUnitY = 2;
/// A column to spare beyond the far end of a stage.
constexpr int spareColumns = 1;

// Anything before the first cell or past the last lands in the end cell. `count` must be at least
// 1, or the bounds of the clamp would cross.
int nearestIndex(float cells, int count) {
    return std::clamp(toInt(cells), 0, count - 1);
}

GridEntry entryOf(GameObject& object) {
    return {.object = &object,
            .position = object.position(),
            .size = object.stat(Stat::size),
            .team = object.stat(Stat::team),
            .fly = object.stat(Stat::fly),
            .id = object.id,
            .typeCode = static_cast<std::uint8_t>(object.type),
            .gone = !object.isAlive(),
            .unnoticed = object.hasAny({Stat::sleep, Stat::freeze}),
            .hidden = object.has(Stat::hide)};
}

}  // namespace

// A cell is 63.36 pixels wide, 60 deep and 30 high, so x 640, y 100, z 45 gives 10.1, 1.67 and
// 1.5: column 10, row 1, layer 1.
GridCell ObjectGrid::cellAt(float x, float y, float z) const {
    return {columnAt(x), nearestIndex(y * cellsPerUnit / pixelsPerUnitY, rows), nearestIndex(z * cellsPerUnit, layers)};
}

int ObjectGrid::columnAt(float x) const {
    return nearestIndex(x * cellsPerUnit / pixelsPerUnitX, columnCount_);
}

// Divides by the depth of a cell, its shorter side on the ground, so the count also suffices along
// x. The added one covers a point at the edge of its cell: 150 gives 2.5 + 1, cut to 3 rings.
int ObjectGrid::ringsWithin(float distance) {
    return nearestIndex(distance * cellsPerUnit / pixelsPerUnitY + 1, columns);
}

int ObjectGrid::columnsFor(float x) {
    const float needed = std::ceil(x * cellsPerUnit / pixelsPerUnitX) + spareColumns;
    // For x 6400, 101.01 columns round up to 102 and the spare makes 103. The comparison is false
    // for a NaN, which therefore gets `columns`.
    return needed > columns ? toInt(needed) : columns;
}

void ObjectGrid::resize(int count) {
    // Only the columns before the far end are made here, in slots equal to their numbers; `occupy`
    // adds the others when someone enters them.
    columns_ = std::vector<Column>(lastColumn);
    for (int column = 0; column < lastColumn; ++column) {
        nearColumns_[column] = {column, static_cast<std::uint32_t>(column)};
    }
    occupied_.fill(0);
    farColumns_ = {};
    freeSlots_ = {};
    farEndCounts_.fill(0);
    farEndOccupied_ = 0;
    largestSize_ = 0;
    columnCount_ = std::max(count, columns);
}

const ObjectGrid::KeptColumn* ObjectGrid::find(int column) const {
    if (column < lastColumn) return &nearColumns_[column];
    const auto far = farFrom(column);
    return far != farColumns_.end() && far->column == column ? &*far : nullptr;
}

ObjectGrid::FarColumns ObjectGrid::farFrom(int column) const {
    return std::lower_bound(farColumns_.begin(), farColumns_.end(), column,
                            [](const KeptColumn& kept, int wanted) { return kept.column < wanted; });
}

std::uint32_t ObjectGrid::occupy(int column) {
    if (column < lastColumn) return nearColumns_[column].slot;
    const auto far = farFrom(column);
    if (far != farColumns_.end() && far->column == column) return far->slot;

    std::uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(columns_.size());
        columns_.emplace_back();
    } else {
        // A slot is given back only when its column is empty, so its `starts` have all counted
        // down to zero and need no reset.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    // `far` is still valid, since only `columns_` and `freeSlots_` changed after the lookup.
    // Inserting there keeps the order that `farFrom` searches by.
    farColumns_.insert(far, {column, slot});
    return slot;
}

void ObjectGrid::vacate(int column) {
    const auto far = farFrom(column);
    if (far == farColumns_.end() || far->column != column || !columns_[far->slot].entries.empty()) return;
    freeSlots_.push_back(far->slot);
    farColumns_.erase(far);
}

std::vector<GridEntry>::iterator ObjectGrid::placeOf(Column& kept, GridCell cell, int id) {
    const int place = placeInColumn(cell);
    const auto first = kept.entries.begin() + kept.starts[place];
    const auto last = kept.entries.begin() + kept.starts[place + 1];
    return std::lower_bound(first, last, id, [](const GridEntry& entry, int wanted) { return entry.id < wanted; });
}

void ObjectGrid::insert(GameObject& object, GridCell cell) {
    const GridEntry entry = entryOf(object);
    // `occupy` may grow `columns_` and move its contents, so the reference is taken only after it
    // returns.
    Column& kept = columns_[occupy(cell.x)];
    kept.entries.insert(placeOf(kept, cell, object.id), entry);
    const int place = placeInColumn(cell);
    // Row 2, layer 3 is place 13, so an entry there moves starts 14 to 60 up by one.
    for (int later = place + 1; later <= places; ++later) ++kept.starts[later];
    noteSize(entry.size);
    if (cell.x < lastColumn) {
        occupied_[cell.x] |= Mask{1} << place;
    } else if (farEndCounts_[place]++ == 0) {
        farEndOccupied_ |= Mask{1} << place;
    }
}

void ObjectGrid::remove(GameObject& object, GridCell cell) {
    const KeptColumn* const found = find(cell.x);
    if (!found) return;
    Column& kept = columns_[found->slot];
    const auto entry = placeOf(kept, cell, object.id);
    const int place = placeInColumn(cell);
    // The end of the place is tested first, because the iterator may then point at the next
    // place's entry or past the whole vector.
    if (entry == kept.entries.begin() + kept.starts[place + 1] || entry->object != &object) return;
    kept.entries.erase(entry);
    for (int later = place + 1; later <= places; ++later) --kept.starts[later];
    if (cell.x < lastColumn) {
        if (kept.starts[place] == kept.starts[place + 1]) occupied_[cell.x] &= ~(Mask{1} << place);
        return;
    }
    // The kept columns of the far end share one bit for each place, so it is cleared only when the
    // last entry among them goes.
    if (--farEndCounts_[place] == 0) farEndOccupied_ &= ~(Mask{1} << place);
    // This comes last because `vacate` erases the element that `found` points to.
    if (kept.entries.empty()) vacate(cell.x);
}

// Overwrites the entry where it lies, even if the position has changed; a move to another cell
// takes a `remove` and an `insert`.
void ObjectGrid::refresh(GameObject& object, GridCell cell) {
    const KeptColumn* const found = find(cell.x);
    if (!found) return;
    Column& kept = columns_[found->slot];
    const auto entry = placeOf(kept, cell, object.id);
    if (entry == kept.entries.begin() + kept.starts[placeInColumn(cell) + 1] || entry->object != &object) return;
    *entry = entryOf(object);
    noteSize(entry->size);
}

void ObjectGrid::noteSize(float size) {
    largestSize_ = std::max(largestSize_, std::abs(size));
}

std::size_t ObjectGrid::SearchCell::size() const {
    std::size_t count = 0;
    for (const KeptColumn& kept : ownColumns()) count += grid_.occupantsOf(kept, place_).size();
    return count;
}

ObjectGrid::SearchCell::ColumnSpan ObjectGrid::SearchCell::columnsNear(float x, float distance) const {
    const float low = x - distance;
    const float high = x + distance;
    // Without finite bounds no column can be ruled out, so the whole cell is read.
    if (!std::isfinite(low) || !std::isfinite(high)) return {first_, last_};
    // Clipping to the cell's own columns can leave `low` beyond `high`, which means that nothing
    // in it is near.
    return {std::max(grid_.columnAt(low) - 1, first_), std::min(grid_.columnAt(high) + 1, last_)};
}

ObjectGrid::KeptColumns ObjectGrid::SearchCell::ownColumns() const {
    if (first_ < lastColumn) return {&grid_.nearColumns_[first_], 1};
    return grid_.farColumns_;
}

const ObjectGrid::KeptColumn* ObjectGrid::SearchCell::firstFrom(KeptColumns columns, int column) {
    if (columns.empty() || column <= columns.front().column) return columns.data();
    return std::to_address(std::lower_bound(columns.begin(), columns.end(), column,
                                            [](const KeptColumn& kept, int wanted) { return kept.column < wanted; }));
}

ObjectGrid::Mask ObjectGrid::boxMask(GridCell center, int radius) {
    const int lowest = std::max(center.z - radius, 0);
    const int highest = std::min(center.z + radius, layers - 1);
    // Sets the bits from `lowest` to `highest`: for layers 1 to 3 it is 16 - 2 = 14, binary 01110.
    // Each row then takes its own five bits.
    const Mask oneRow = (Mask{2} << highest) - (Mask{1} << lowest);

    Mask box = 0;
    const int lastRow = std::min(center.y + radius, rows - 1);
    for (int row = std::max(center.y - radius, 0); row <= lastRow; ++row) box |= oneRow << (row * layers);
    return box;
}

}  // namespace dusk
