#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/csv/StringVector.h"

namespace dusk {

/// The dialect of CSV that the tables are written in. Lines end at LF (a CR stays in the cell). A cell in double
/// quotes may hold line breaks and commas, but never two commas in a row, and doubled quotes are not unescaped.
class CsvParser {
public:
    using Lines = std::vector<std::string>;

    /// Appends the lines of a text, which ends at its first NUL, and joins them with parseLine.
    static void openFiles(Lines& lines, std::string_view text);
    /// Joins each line that leaves a quote open with the lines that follow. The last line may stay open.
    static void parseLine(Lines& lines);

    /// The number of cells in the first line.
    static int getColumnCnt(const Lines& lines);
    /// Appends the line's cells, then empty ones until there are `count`.
    /// False when a quoted cell is never closed; it then takes the rest of the line.
    static bool parseCSV(StringVector& cells, std::string_view line, int count = 0);

    /// The number that the text begins with, or 0. An integer that is too large saturates.
    static float getFloatValue(std::string_view text);
    static int getIntValue(std::string_view text);
    /// Reads "min~max"; an empty cell gives zeros. False, with zeros, when the second number is missing.
    static bool seperateValue(std::string_view cell, float& min, float& max);
};

}  // namespace dusk
