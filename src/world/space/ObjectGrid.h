#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "world/space/GridCell.h"
#include "world/space/GridEntry.h"

namespace dusk {

class GameObject;

/// A coarse three-dimensional index of where the objects stand, so that a search looks only at its neighbourhood.
/// Each cell holds what the searches read of its objects (`GridEntry`), which the objects keep up to date.
/// A position outside the grid belongs to the nearest cell. The grid has `columns` columns, or as many as a longer
/// stage needs.
class ObjectGrid {
public:
    static constexpr int columns = 82;
    static constexpr int rows = 12;
    static constexpr int layers = 5;

    /// The objects of one cell, in id order.
    using Occupants = std::vector<GridEntry>;

    ObjectGrid() { resize(columns); }

    GridCell cellAt(float x, float y, float z) const;
    /// How many rings of cells around a point hold everything within `distance` of it on the ground.
    static int ringsWithin(float distance);
    /// The number of columns that reach up to `x`, and never fewer than `columns`.
    static int columnsFor(float x);
    int columnCount() const { return static_cast<int>(cells_.size()); }
    /// Gives the grid `count` columns. The grid must be empty.
    void resize(int count);

    void insert(GameObject& object, GridCell cell);
    void remove(GameObject& object, GridCell cell);
    /// Copies what the searches read of the object into its entry in `cell`; nothing when it is not there.
    void refresh(GameObject& object, GridCell cell);
    const Occupants& at(GridCell cell) const { return cells_[cell.x][placeInColumn(cell)]; }

    /// Calls `visit(ring, occupants)` for the occupied cells up to `lastRing` cells from `center`, until it answers
    /// false. Nearer rings come first; within a ring the cells go by column, then row, then layer.
    template <typename Visit>
    void visitRings(GridCell center, int lastRing, Visit visit) const {
        const int columnCount = this->columnCount();
        lastRing = std::min(lastRing, columnCount);
        Mask inside = 0;
        for (int ring = 0; ring <= lastRing; ++ring) {
            const Mask box = boxMask(center, ring);
            const Mask shell = box & ~inside;
            // Once the box has outgrown the rows and layers, a ring is just its two outermost columns.
            const int stride = shell != 0 ? 1 : 2 * ring;
            for (int x = center.x - ring; x <= center.x + ring; x += stride) {
                if (x < 0 || x >= columnCount) continue;
                Mask pending = occupied_[x] & (std::abs(x - center.x) == ring ? box : shell);
                for (; pending != 0; pending &= pending - 1) {
                    if (!visit(ring, cells_[x][std::countr_zero(pending)])) return;
                }
            }
            inside = box;
        }
    }

private:
    /// One bit for each cell of a column.
    using Mask = std::uint64_t;
    static_assert(rows * layers <= 64);
    using Column = std::array<Occupants, rows * layers>;

    static int placeInColumn(GridCell cell) { return cell.y * layers + cell.z; }
    static Mask boxMask(GridCell center, int radius);
    Occupants& occupantsOf(GridCell cell) { return cells_[cell.x][placeInColumn(cell)]; }

    std::vector<Column> cells_;
    std::vector<Mask> occupied_;
};

}  // namespace dusk
