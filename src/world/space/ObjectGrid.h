#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "world/space/GridCell.h"
#include "world/space/GridEntry.h"

namespace dusk {

class GameObject;

/// A coarse three-dimensional index of where the objects stand, so that a search looks only at its neighbourhood.
/// Each cell holds what the searches read of its objects (`GridEntry`), which the objects keep up to date.
///
/// The searches see `columns` columns, and a position outside them belongs to the nearest cell. A stage longer than
/// that piles its far end into the last column, and the searches meet it there as one cell, in id order. The grid
/// itself keeps that far end in columns of its own (`resize`), so that a search that only wants what lies near it
/// need not read all of the pile. How many columns it keeps changes nothing that a search finds, nor its order.
///
/// Of the far end, only the columns that hold someone take memory or time: a search there reads the occupied columns
/// near it, and a long stage costs what stands on it, not its length.
class ObjectGrid {
public:
    static constexpr int columns = 82;
    static constexpr int rows = 12;
    static constexpr int layers = 5;

    /// The objects of one kept cell, in id order. Good until the grid changes.
    using Occupants = std::span<const GridEntry>;

    class SearchCell;

    ObjectGrid() { resize(columns); }

    /// The kept cell of a position. Its column is the one that the searches see, or one beyond it for the far end
    /// of a long stage.
    GridCell cellAt(float x, float y, float z) const;
    /// How many rings of cells around a point hold everything within `distance` of it on the ground.
    static int ringsWithin(float distance);
    /// The number of columns that reach up to `x`, and never fewer than `columns`. It stops at the largest int for an
    /// `x` beyond what an int counts, and is `columns` for one that is not a number.
    static int columnsFor(float x);
    /// The columns kept; at least `columns`.
    int columnCount() const { return columnCount_; }
    /// Keeps `count` columns. The grid must be empty. It costs the same for any count.
    void resize(int count);

    void insert(GameObject& object, GridCell cell);
    void remove(GameObject& object, GridCell cell);
    /// Copies what the searches read of the object into its entry in `cell`; nothing when it is not there.
    void refresh(GameObject& object, GridCell cell);
    Occupants at(GridCell cell) const { return keptAt(cell.x, placeInColumn(cell)); }

    /// Calls `visit(ring, cell)` with each occupied `SearchCell` up to `lastRing` cells from the one that holds
    /// `center`, until it answers false. Nearer rings come first; within a ring the cells go by column, then row,
    /// then layer.
    template <typename Visit>
    void visitRings(GridCell center, int lastRing, Visit visit) const {
        center.x = std::min(center.x, columns - 1);
        lastRing = std::min(lastRing, columns);
        Mask inside = 0;
        for (int ring = 0; ring <= lastRing; ++ring) {
            const Mask box = boxMask(center, ring);
            const Mask shell = box & ~inside;
            // Once the box has outgrown the rows and layers, a ring is just its two outermost columns.
            const int stride = shell != 0 ? 1 : 2 * ring;
            for (int x = center.x - ring; x <= center.x + ring; x += stride) {
                if (x < 0 || x >= columns) continue;
                Mask pending = occupiedAsSeen(x) & (std::abs(x - center.x) == ring ? box : shell);
                for (; pending != 0; pending &= pending - 1) {
                    if (!visit(ring, SearchCell(*this, x, std::countr_zero(pending)))) return;
                }
            }
            inside = box;
        }
    }

private:
    /// One bit for each cell of a column.
    using Mask = std::uint64_t;
    static_assert(rows * layers <= 64);
    static constexpr int places = rows * layers;
    /// The column of the searches where the far end begins.
    static constexpr int lastColumn = columns - 1;
    /// The entries of a kept column lie together, by place (row, then layer) and then by id, so that a column takes
    /// one block of memory however its objects come and go.
    struct Column {
        std::vector<GridEntry> entries;
        std::array<std::uint32_t, places + 1> starts{};  ///< Where each place begins among the entries.
    };
    /// Where a kept column lies among `columns_`: each column before the far end, and each of the far end that holds
    /// someone.
    struct KeptColumn {
        int column;
        std::uint32_t slot;
    };
    using KeptColumns = std::span<const KeptColumn>;
    using FarColumns = std::vector<KeptColumn>::const_iterator;

    static int placeInColumn(GridCell cell) { return cell.y * layers + cell.z; }
    static Mask boxMask(GridCell center, int radius);
    Occupants occupantsOf(const KeptColumn& kept, int place) const {
        const Column& column = columns_[kept.slot];
        return {column.entries.data() + column.starts[place], column.starts[place + 1] - column.starts[place]};
    }
    Occupants keptAt(int column, int place) const {
        const KeptColumn* kept = find(column);
        return kept ? occupantsOf(*kept, place) : Occupants{};
    }
    /// Null for a column of the far end that holds no one.
    const KeptColumn* find(int column) const;
    /// The first occupied column of the far end at or after `column`.
    FarColumns farFrom(int column) const;
    /// The slot of the column, which a column of the far end is given if it has none.
    std::uint32_t occupy(int column);
    /// Gives the slot of a column of the far end back, once no one is left in it.
    void vacate(int column);
    /// The object's entry in `kept`, or where it would go.
    static std::vector<GridEntry>::iterator placeOf(Column& kept, GridCell cell, int id);
    Mask occupiedAsSeen(int column) const { return column == lastColumn ? farEndOccupied_ : occupied_[column]; }
    /// The kept column of `x`.
    int columnAt(float x) const;
    void noteSize(float size);

    /// The columns before the far end in the slots of their numbers, then those of the far end, which keep their
    /// slots only while someone is in them; a slot given back waits in `freeSlots_` for the next.
    std::vector<Column> columns_;
    std::array<KeptColumn, lastColumn> nearColumns_{};
    std::array<Mask, lastColumn> occupied_{};
    std::vector<KeptColumn> farColumns_;  ///< By column.
    std::vector<std::uint32_t> freeSlots_;
    /// The kept cells of the last column and beyond, counted by row and layer, and whether each has any.
    std::array<int, rows * layers> farEndCounts_{};
    Mask farEndOccupied_ = 0;
    float largestSize_ = 0;  ///< Of any object since the last `resize`, as a magnitude.
    int columnCount_ = columns;
};

/// One cell as the searches see it. In the last column that is every kept cell of its row and layer from there on,
/// which come to the searches as one, in id order; a search that wants only what stands near a point may read just
/// the kept cells around it.
class ObjectGrid::SearchCell {
public:
    SearchCell(const ObjectGrid& grid, int column, int place)
        : grid_(grid),
          place_(place),
          first_(std::min(column, lastColumn)),
          last_(column < lastColumn ? column : grid.columnCount() - 1) {}

    /// Whether its occupants are in one kept column, so that `single` holds all of them.
    bool isSingle() const { return first_ < lastColumn || grid_.farColumns_.size() <= 1; }
    /// The occupants of a cell that `isSingle`, in id order.
    Occupants single() const {
        if (first_ < lastColumn) return grid_.occupantsOf(grid_.nearColumns_[first_], place_);
        return grid_.farColumns_.empty() ? Occupants{} : grid_.occupantsOf(grid_.farColumns_.front(), place_);
    }
    std::size_t size() const;

    /// Calls `visit(entry)` for every occupant, in id order. It walks the grid's own cells, so nothing, `visit`
    /// included, may change the grid until it returns.
    template <typename Visit>
    void forEach(Visit visit) const {
        if (isSingle()) {
            for (const GridEntry& entry : single()) visit(entry);
            return;
        }
        std::vector<const GridEntry*> all;
        for (const KeptColumn& kept : ownColumns()) {
            for (const GridEntry& entry : grid_.occupantsOf(kept, place_)) all.push_back(&entry);
        }
        std::sort(all.begin(), all.end(), [](const GridEntry* a, const GridEntry* b) { return a->id < b->id; });
        for (const GridEntry* entry : all) visit(*entry);
    }

    /// Calls `visit(entry)` for every occupant within `distance` of `x` along x, and for some others; in no
    /// particular order. It walks the grid's own cells, so nothing, `visit` included, may change the grid until it
    /// returns.
    template <typename Visit>
    void forEachNear(float x, float distance, Visit visit) const {
        const auto [low, high] = columnsNear(x, distance);
        const KeptColumns own = ownColumns();
        for (const KeptColumn* kept = firstFrom(own, low); kept != std::to_address(own.end()) && kept->column <= high;
             ++kept) {
            for (const GridEntry& entry : grid_.occupantsOf(*kept, place_)) visit(entry);
        }
    }

    /// Whether `test(entry)` holds for any occupant. Those within `distance` of `x` come first, then the others; it
    /// reads no column beyond the cell's own. It walks the grid's own cells, so nothing, `test` included, may change
    /// the grid until it returns.
    template <typename Test>
    bool any(float x, float distance, Test test) const {
        const auto [low, high] = columnsNear(x, distance);
        const KeptColumns own = ownColumns();
        const KeptColumn* const end = std::to_address(own.end());
        const KeptColumn* const nearFirst = low > high ? end : firstFrom(own, low);
        const KeptColumn* nearEnd = nearFirst;
        for (; nearEnd != end && nearEnd->column <= high; ++nearEnd) {
            if (anyIn(*nearEnd, test)) return true;
        }
        for (const KeptColumn* kept = own.data(); kept != nearFirst; ++kept) {
            if (anyIn(*kept, test)) return true;
        }
        for (const KeptColumn* kept = nearEnd; kept != end; ++kept) {
            if (anyIn(*kept, test)) return true;
        }
        return false;
    }

    /// The largest size of any object in the grid, as a magnitude, for the `distance` of the calls above.
    float largestSize() const { return grid_.largestSize_; }

private:
    /// Columns of the cell from `low` to `high`; none when `low` lies beyond `high`.
    struct ColumnSpan {
        int low;
        int high;
    };

    /// The kept columns that hold every occupant within `distance` of `x`, with one to spare on either side.
    ColumnSpan columnsNear(float x, float distance) const;
    /// The kept columns that hold the cell's occupants, by column: its own before the far end, or each of the far end
    /// that holds someone.
    KeptColumns ownColumns() const;

    /// The first of the columns at or after `column`; their end when there is none.
    static const KeptColumn* firstFrom(KeptColumns columns, int column);

    template <typename Test>
    bool anyIn(const KeptColumn& kept, Test& test) const {
        for (const GridEntry& entry : grid_.occupantsOf(kept, place_)) {
            if (test(entry)) return true;
        }
        return false;
    }

    const ObjectGrid& grid_;
    int place_;
    int first_;
    int last_;
};

}  // namespace dusk
