#pragma once

#include <string>
#include <vector>

namespace dusk::pack {

class Build;
class Content;

/// Each "tables/NAME.csv", and each table that the ".table" recipes declare, becomes the enciphered "NAME.csv".
/// All of "text/*.csv", with the texts that the recipes compose, become "globalstring.csv".
void planTables(const Content& content, Build& build);

/// The text without what spreadsheets add and the game's reader does not expect: a byte-order mark and CRs.
std::string normalisedCsv(std::string text);

/// The cells as one line without its line break, quoted where they need it.
std::string csvLine(const std::vector<std::string>& cells);

}  // namespace dusk::pack
