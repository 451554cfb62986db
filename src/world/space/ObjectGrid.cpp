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
/// Positions outside the grid are put into its last column, so no stage should count on it.
constexpr int spareColumns = 1;
/// More rings than any grid has columns.
constexpr int ringLimit = 1 << 20;

int nearestIndex(float cells, int count) {
    return std::clamp(toInt(cells), 0, count - 1);
}

GridEntry entryOf(GameObject& object) {
    return {.object = &object,
            .position = object.position(),
            .size = object.stat(Stat::size),
            .team = object.stat(Stat::team),
            .state = object.stat(Stat::state),
            .fly = object.stat(Stat::fly),
            .type = object.type,
            .unnoticed = object.hasAny({Stat::sleep, Stat::freeze}),
            .hidden = object.has(Stat::hide)};
}

}  // namespace

GridCell ObjectGrid::cellAt(float x, float y, float z) const {
    return {nearestIndex(x * cellsPerUnit / pixelsPerUnitX, columnCount()),
            nearestIndex(y * cellsPerUnit / pixelsPerUnitY, rows), nearestIndex(z * cellsPerUnit, layers)};
}

int ObjectGrid::ringsWithin(float distance) {
    return nearestIndex(distance * cellsPerUnit / pixelsPerUnitY + 1, ringLimit);
}

int ObjectGrid::columnsFor(float x) {
    const float needed = std::ceil(x * cellsPerUnit / pixelsPerUnitX) + spareColumns;
    return needed > columns ? toInt(needed) : columns;
}

void ObjectGrid::resize(int count) {
    cells_.assign(static_cast<std::size_t>(count), {});
    occupied_.assign(static_cast<std::size_t>(count), 0);
}

void ObjectGrid::insert(GameObject& object, GridCell cell) {
    Occupants& occupants = occupantsOf(cell);
    const auto comesAfter = [&object](const GridEntry& other) { return other.object->id > object.id; };
    occupants.insert(std::find_if(occupants.begin(), occupants.end(), comesAfter), entryOf(object));
    occupied_[cell.x] |= Mask{1} << placeInColumn(cell);
}

void ObjectGrid::remove(GameObject& object, GridCell cell) {
    Occupants& occupants = occupantsOf(cell);
    std::erase_if(occupants, [&object](const GridEntry& entry) { return entry.object == &object; });
    if (occupants.empty()) occupied_[cell.x] &= ~(Mask{1} << placeInColumn(cell));
}

void ObjectGrid::refresh(GameObject& object, GridCell cell) {
    for (GridEntry& entry : occupantsOf(cell)) {
        if (entry.object == &object) entry = entryOf(object);
    }
}

ObjectGrid::Mask ObjectGrid::boxMask(GridCell center, int radius) {
    const int lowest = std::max(center.z - radius, 0);
    const int highest = std::min(center.z + radius, layers - 1);
    const Mask oneRow = (Mask{2} << highest) - (Mask{1} << lowest);

    Mask box = 0;
    const int lastRow = std::min(center.y + radius, rows - 1);
    for (int row = std::max(center.y - radius, 0); row <= lastRow; ++row) box |= oneRow << (row * layers);
    return box;
}

}  // namespace dusk
