/*
 * Records which items are owned, which cell each bag item fills and which item each equipment slot
 * holds. Every move first clears the item's old place, so no item is in two places at once.
 * Callers add an item before they place it, and use the displaced item that wear returns to undo
 * its effects.
 */
#include "world/hero/Inventory.h"

#include <algorithm>

#include "state/items/ExItem.h"

namespace dusk {

bool Inventory::owns(const ExItem* item) const {
    return std::ranges::find(items_, item) != items_.end();
}

bool Inventory::wears(const ExItem* item) const {
    return item && equipment_[item->slot] == item;
}

int Inventory::bagCount() const {
    const auto worn = Slot::count - std::ranges::count(equipment_, nullptr);
    return static_cast<int>(std::ssize(items_) - worn);
}

int Inventory::firstEmptyCell() const {
    const auto empty = std::ranges::find(cells_, nullptr);
    return empty == cells_.end() ? noCell : static_cast<int>(empty - cells_.begin());
}

void Inventory::remove(ExItem* item) {
    vacate(item);
    std::erase(items_, item);
}

bool Inventory::putInBag(ExItem* item, int cell) {
    // Because the old place is cleared first, putting an item into the cell it already fills
    // succeeds.
    vacate(item);
    if (!isCell(cell) || cells_[cell]) return false;

    cells_[cell] = item;
    item->position = cell;
    return true;
}

ExItem* Inventory::wear(ExItem* item) {
    // Read before vacate resets it, as the displaced item is to go there.
    const int cell = item->position;
    vacate(item);

    ExItem* displaced = equipment_[item->slot];
    if (displaced) putInBag(displaced, isCell(cell) ? cell : firstEmptyCell());
    equipment_[item->slot] = item;
    item->state = ExItem::State::worn;
    return displaced;
}

void Inventory::swapCells(int cellA, int cellB) {
    if (!isCell(cellA) || !isCell(cellB)) return;

    std::swap(cells_[cellA], cells_[cellB]);
    for (const int cell : {cellA, cellB}) {
        if (cells_[cell]) cells_[cell]->position = cell;
    }
}

void Inventory::vacate(ExItem* item) {
    if (wears(item)) equipment_[item->slot] = nullptr;
    // The position alone is not enough, as that cell may hold another item, which must stay.
    if (itemAt(item->position) == item) cells_[item->position] = nullptr;
    item->state = ExItem::State::inBag;
    item->position = noCell;
}

}  // namespace dusk
