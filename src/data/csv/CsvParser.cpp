/*
 * Turns the text of a table into lines, and a line into cells. openFiles cuts the text at each LF
 * and passes the lines to parseLine, which rejoins those that a line break inside a quoted cell
 * tore apart. parseCSV then splits one joined line at its commas and glues quoted cells together
 * again. The joining has to come first, because parseCSV sees a single line and cannot look for a
 * closing quote in the next.
 */
#include "data/csv/CsvParser.h"

#include <algorithm>
#include <utility>

#include "engine/core/Parse.h"

namespace dusk {
namespace {

constexpr char quote = '"';

/// Cuts the text up to the next comma off the front of `rest`.
std::string_view takePiece(std::string_view& rest) {
    const std::string_view piece = rest.substr(0, rest.find(','));
    // The comma goes too. The last piece has none, so the minimum keeps the cut within the text.
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

std::string_view withoutLast(std::string_view text) {
    // An empty text stays empty; without the test its size minus one would wrap around.
    return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

/// Adds pieces of `rest` to an open quoted cell until one closes it. False when none does.
bool finishQuotedCell(std::string& cell, std::string_view& rest) {
    while (!rest.empty()) {
        const std::string_view piece = takePiece(rest);
        // An empty piece closes the cell as well, which is why two commas in a row cannot stand
        // inside quotes.
        const bool closes = piece.empty() || piece.back() == quote;
        cell += ',';
        cell += closes ? withoutLast(piece) : piece;
        if (closes) return true;
    }
    return false;
}

}  // namespace

void CsvParser::openFiles(Lines& lines, std::string_view text) {
    for (std::string& line : StringVector(text.substr(0, text.find('\0')), '\n')) lines.push_back(std::move(line));
    parseLine(lines);
}

void CsvParser::parseLine(Lines& lines) {
    Lines joined;
    bool quoteIsOpen = false;
    for (std::string& line : lines) {
        // A complete quoted cell adds two quotes and changes nothing; only an odd count opens or
        // closes a cell across lines.
        const bool oddQuotes = std::count(line.begin(), line.end(), quote) % 2 != 0;
        if (quoteIsOpen) {
            joined.back() += '\n' + line;
        } else {
            joined.push_back(std::move(line));
        }
        // Toggled after the line is placed, since the line that closes a quote still belongs to
        // the entry that opened it.
        quoteIsOpen ^= oddQuotes;
    }
    lines = std::move(joined);
}

int CsvParser::getColumnCnt(const Lines& lines) {
    StringVector header;
    if (!lines.empty()) parseCSV(header, lines.front());
    return static_cast<int>(header.size());
}

bool CsvParser::parseCSV(StringVector& cells, std::string_view line, int count) {
    bool closed = true;
    while (!line.empty()) {
        const std::string_view piece = takePiece(line);
        if (!piece.starts_with(quote)) {
            cells.emplace_back(piece);
        } else if (piece.ends_with(quote)) {
            cells.emplace_back(withoutLast(piece.substr(1)));
        } else {
            // The cell "a,b" arrives as two pieces: the opening quote is dropped here, the closing
            // one in finishQuotedCell, which also puts the comma back.
            closed = finishQuotedCell(cells.emplace_back(piece.substr(1)), line);
        }
    }
    // Only ever grows the row; cells beyond the count are kept.
    if (std::cmp_less(cells.size(), count)) cells.resize(count);
    return closed;
}

float CsvParser::getFloatValue(std::string_view text) {
    return parseFloat(text);
}

int CsvParser::getIntValue(std::string_view text) {
    return parseInt(text);
}

bool CsvParser::seperateValue(std::string_view cell, float& min, float& max) {
    min = max = 0;
    const StringVector ends(cell, '~');
    // A trailing separator gives no piece, so "5~" has one piece and fails, while "~5" has two and
    // reads as 0 to 5.
    if (ends.size() < 2) return cell.empty();

    min = getFloatValue(ends[0]);
    max = getFloatValue(ends[1]);
    return true;
}

}  // namespace dusk
