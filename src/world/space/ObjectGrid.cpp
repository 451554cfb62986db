#include "world/space/ObjectGrid.h"

#include "engine/core/Saturate.h"
#include "world/GameObject.h"

namespace dusk {

namespace {

// A cell is 30 table units each way; a unit is 2.112 pixels wide, 2 deep and 1 high.
constexpr float cellsPerUnit = 0.033333335f;
constexpr float pixelsPerUnitX = 2.112f;
constexpr float pixelsPerUnitY = 2;

int nearestIndex(float cells, int count) {
    return std::clamp(toInt(cells), 0, count - 1);
}

}  // namespace

GridCell ObjectGrid::cellAt(float x, float y, float z) {
    return {nearestIndex(x * cellsPerUnit / pixelsPerUnitX, columns),
            nearestIndex(y * cellsPerUnit / pixelsPerUnitY, rows), nearestIndex(z * cellsPerUnit, layers)};
}

int ObjectGrid::ringsWithin(float distance) {
    return nearestIndex(distance * cellsPerUnit / pixelsPerUnitY + 1, columns);
}

void ObjectGrid::insert(GameObject& object, GridCell cell) {
    Occupants& occupants = cells_[cell.x][placeInColumn(cell)];
    const auto comesAfter = [&object](const GameObject* other) { return other->id > object.id; };
    occupants.insert(std::find_if(occupants.begin(), occupants.end(), comesAfter), &object);
    occupied_[cell.x] |= Mask{1} << placeInColumn(cell);
}

void ObjectGrid::remove(GameObject& object, GridCell cell) {
    Occupants& occupants = cells_[cell.x][placeInColumn(cell)];
    std::erase(occupants, &object);
    if (occupants.empty()) occupied_[cell.x] &= ~(Mask{1} << placeInColumn(cell));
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
