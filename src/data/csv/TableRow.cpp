/*
 * Walks the data lines of a table and hands each usable one to a visitor, keeping track of its
 * place so that a complaint can name the spot in the file. forEach fills one row object again and
 * again, so a visitor must copy what it wants to keep. split and range log a malformed value
 * through report and answer nothing, which lets a loader drop that entry and go on with the row.
 */
#include "data/csv/TableRow.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace dusk {

void TableRow::forEach(const CsvParser::Lines& lines, std::string_view fileName, int neededCells,
                       const Visitor& visit) {
    const int columnCount = CsvParser::getColumnCnt(lines);
    TableRow row;
    row.fileName_ = fileName;
    // Entry 0 is the header. For an empty table the loop does not run at all.
    for (row.lineIndex_ = 1; std::cmp_less(row.lineIndex_, lines.size()); ++row.lineIndex_) {
        // A quoted cell that spans lines was joined into one entry, and its line breaks still count in the file.
        const std::string& previous = lines[row.lineIndex_ - 1];
        row.fileLine_ += 1 + static_cast<int>(std::count(previous.begin(), previous.end(), '\n'));
        const std::string& line = lines[row.lineIndex_];
        if (line.empty()) continue;

        ++row.ordinal_;
        row.cells_.clear();
        if (!CsvParser::parseCSV(row.cells_, line)) {
            // The open cell is the last one, since it took the rest of the line.
            row.report(row.size() - 1, "the quote is never closed", row.cells_.back());
            continue;
        }
        // A line may lack its trailing empty cells. After the padding a row is too short only if
        // the header is too narrow as well.
        row.cells_.resize(std::max(row.size(), columnCount));
        if (row.size() < neededCells) {
            row.report(row.size(), "the cell is missing", line);
        } else {
            visit(row);
        }
    }
}

bool TableRow::flag(int column) const {
    // An empty cell, and so a missing one, counts as true.
    return !equalsIgnoringCase(text(column), "false");
}

std::optional<StringVector> TableRow::split(int column, std::string_view value, char separator,
                                            int neededPieces) const {
    StringVector pieces(value, separator);
    // Extra pieces are let through and handed to the caller.
    if (std::cmp_greater_equal(pieces.size(), neededPieces)) return pieces;

    report(column, fmt::format("expected {} pieces joined by '{}'", neededPieces, separator), value);
    return std::nullopt;
}

std::optional<ValueRange> TableRow::range(int column, std::string_view value) const {
    ValueRange range;
    if (CsvParser::seperateValue(value, range.min, range.max)) return range;

    report(column, "expected a range, min~max", value);
    return std::nullopt;
}

void TableRow::report(int column, std::string_view problem, std::string_view value) const {
    constexpr std::size_t longestShown = 120;
    // Cuts at the first line break or after 120 characters, so that a long or joined cell still
    // logs as one line.
    const std::string_view firstLine = value.substr(0, std::min(value.find('\n'), longestShown));
    logInfo("{}, row {}, column {}: {}: \"{}\"", fileName_, fileLine_, column + 1, problem, firstLine);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Changes only the letters A to Z; other characters must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace dusk
