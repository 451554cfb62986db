/*
 * Holds what the table loaders share: opening a table and visiting its rows, limiting object
 * counts, reading object type words, and the one list of links to resolve later.
 */
#include "data/loaders/Loading.h"

#include <fmt/format.h>

#include "data/stages/ObjectInfo.h"

namespace dusk {
namespace {

// Serves the float and int overloads alike. A count equal to the limit passes unreported, and so
// does a negative one; a float that is not a number fails the comparison and is cut.
template <class Number>
Number cutCount(const TableRow& row, int column, Number count, std::string_view value) {
    if (count <= static_cast<Number>(mostObjectsAtOnce)) return count;
    reportCutToMostAtOnce(row, column, value);
    return static_cast<Number>(mostObjectsAtOnce);
}

}  // namespace

void forEachRow(const std::string& fileName, int neededCells, const TableRow::Visitor& visit) {
    CsvParser::Lines lines;
    DataReader::openEncryptedCsvFiles(lines, fileName);
    TableRow::forEach(lines, fileName, neededCells, visit);
}

float cutToMostAtOnce(const TableRow& row, int column, float count, std::string_view value) {
    return cutCount(row, column, count, value);
}

int cutToMostAtOnce(const TableRow& row, int column, int count, std::string_view value) {
    return cutCount(row, column, count, value);
}

void reportCutToMostAtOnce(const TableRow& row, int column, std::string_view value) {
    row.report(column, fmt::format("more than can appear at once; cut to {}", mostObjectsAtOnce), value);
}

// The prefix is dropped before the look-up: "-building" excludes building, "@hero" admits only
// hero. An empty word has no prefix and leaves the filter as it was.
bool readObjectType(std::string_view word, ObjectTypeFilter& filter) {
    if (word.starts_with('-')) {
        filter.addExcept(GameObjectType::strToVar(word.substr(1)));
    } else if (word.starts_with('@')) {
        filter.addOnly(GameObjectType::strToVar(word.substr(1)));
    } else {
        return false;
    }
    return true;
}

PendingLinks& PendingLinks::get() {
    // Created on the first call and shared by every caller, so links survive from one loader to
    // the next.
    static PendingLinks links;
    return links;
}

}  // namespace dusk
