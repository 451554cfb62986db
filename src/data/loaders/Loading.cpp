#include "data/loaders/Loading.h"

namespace dusk {

void forEachRow(const std::string& fileName, int neededCells, const TableRow::Visitor& visit) {
    CsvParser::Lines lines;
    DataReader::openEncryptedCsvFiles(lines, fileName);
    TableRow::forEach(lines, fileName, neededCells, visit);
}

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
    static PendingLinks links;
    return links;
}

}  // namespace dusk
