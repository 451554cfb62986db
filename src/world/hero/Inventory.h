#pragma once

#include <array>
#include <vector>

#include "data/words/ItemWords.h"

namespace dusk {

class ExItem;

/// Where the hero's items are: each in one cell of the bag, or worn. It keeps the items' `state` and `position` in
/// step, and knows nothing of what they give. Only a save with more items than places leaves one in neither.
/// A cell or page outside the bag is empty and takes nothing.
class Inventory {
public:
    static constexpr int pageSize = 18;
    static constexpr int pageCount = 5;
    static constexpr int cellCount = pageSize * pageCount;
    static constexpr int noCell = -1;
    /// By `Slot::Type`; null where nothing is worn.
    using Equipment = std::array<ExItem*, Slot::count>;

    static bool isCell(int cell) { return cell >= 0 && cell < cellCount; }

    /// Worn or not, in the order in which they were gained.
    const std::vector<ExItem*>& items() const { return items_; }
    const Equipment& equipment() const { return equipment_; }
    /// Null for an empty cell.
    ExItem* itemAt(int cell) const { return isCell(cell) ? cells_[cell] : nullptr; }
    bool owns(const ExItem* item) const;
    bool wears(const ExItem* item) const;
    /// The number of items that are not worn.
    int bagCount() const;
    /// The lowest empty cell, or `noCell`.
    int firstEmptyCell() const;

    /// Takes an item in, without giving it a place.
    void add(ExItem* item) { items_.push_back(item); }
    void remove(ExItem* item);
    /// Moves an item into an empty cell. With any other number it is left without a place, and the answer is false.
    bool putInBag(ExItem* item, int cell);
    /// Wears an item, and answers the one that it displaces, if any. That one goes where the item came from.
    ExItem* wear(ExItem* item);
    void swapCells(int cellA, int cellB);

    /// By series: how many worn items count toward its set bonus.
    std::array<int, ItemSerise::max> setPieces{};

private:
    void vacate(ExItem* item);

    std::vector<ExItem*> items_;
    std::array<ExItem*, cellCount> cells_{};
    Equipment equipment_{};
};

}  // namespace dusk
