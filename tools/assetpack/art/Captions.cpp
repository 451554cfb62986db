/*
 * Parses the listed CSV tables once, in the constructor, into one map keyed by id and language;
 * look-ups then only read that map.
 */
#include "assetpack/art/Captions.h"

#include <algorithm>
#include <vector>

#include "assetpack/recipe/Call.h"

namespace dusk::pack {
namespace {

std::vector<std::vector<std::string>> splitRows(const std::string& csv) {
    // Starting with one row of one empty cell means there is always a last cell to append to.
    std::vector<std::vector<std::string>> rows{{""}};
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        if (csv[i] == '"') {
            quoted = !quoted;
        } else if (csv[i] == ',' && !quoted) {
            rows.back().emplace_back();
        } else if (csv[i] == '\n' && !quoted) {
            rows.push_back({""});
        } else if (csv[i] != '\r') {
            rows.back().back() += csv[i];
        }
    }
    // Blank and `#` rows go before the header is picked, so comments may precede it, but the
    // header's own first cell must not be empty.
    std::erase_if(rows, [](const auto& row) { return row[0].empty() || row[0].starts_with('#'); });
    return rows;
}

}  // namespace

Captions::Captions(const Content& content) {
    for (const std::string& fileName : content.list(".csv", "text")) {
        const auto rows = splitRows(content.read(fileName));
        for (std::size_t row = 1; row < rows.size(); ++row) {
            // Short rows simply lack their last languages, and cells beyond the header are
            // ignored. When an id and language occur twice, the later one wins.
            for (std::size_t column = 1; column < std::min(rows[0].size(), rows[row].size()); ++column) {
                texts_[{rows[row][0], rows[0][column]}] = rows[row][column];
            }
        }
    }
}

const std::string& Captions::text(const std::string& id, const std::string& language) const {
    const auto found = texts_.find({id, language});
    if (found == texts_.end()) failUnknown(language + " text", id);
    return found->second;
}

}  // namespace dusk::pack
