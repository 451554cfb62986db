#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/csv/CsvParser.h"
#include "data/stats/StatMap.h"

namespace dusk {

/// One data line of a table, as a loader sees it. It knows where it came from, so that it can say what is wrong where.
class TableRow {
public:
    using Visitor = std::function<void(const TableRow&)>;

    /// Visits the non-empty lines after the header, padded to its width. A line with an unclosed quote, or that even so
    /// has fewer than `neededCells`, is reported and skipped.
    static void forEach(const CsvParser::Lines& lines, std::string_view fileName, int neededCells,
                        const Visitor& visit);

    int size() const { return static_cast<int>(cells_.size()); }
    /// Which line after the header this is, from 1: counting the empty ones, or not.
    int lineIndex() const { return lineIndex_; }
    int ordinal() const { return ordinal_; }

    /// A column beyond the row reads as an empty cell.
    const std::string& text(int column) const { return cells_.piece(column); }
    int integer(int column) const { return CsvParser::getIntValue(text(column)); }
    float number(int column) const { return CsvParser::getFloatValue(text(column)); }
    /// True unless the cell is "false" in any letter case.
    bool flag(int column) const;
    /// The entries of a list separated by spaces.
    StringVector list(int column) const { return {text(column), ' '}; }

    // These take `value`, all or part of the cell in `column`, apart. When a piece is missing they report it and answer
    // nothing.
    std::optional<StringVector> split(int column, std::string_view value, char separator, int neededPieces) const;
    std::optional<ValueRange> range(int column, std::string_view value) const;

    /// Logs one line with the file, row and column (both from 1), problem and value. The row is the file's line where
    /// it begins, so every line of a quoted cell that spans lines before it counts.
    void report(int column, std::string_view problem, std::string_view value) const;

private:
    std::string fileName_;
    int lineIndex_ = 0;
    int fileLine_ = 1;
    int ordinal_ = 0;
    StringVector cells_;
};

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace dusk
