#pragma once

#include <string>

namespace dusk::pack {

class Build;
class Content;

/// Each "tables/NAME.csv" becomes the enciphered "NAME.csv", and all of "text/*.csv" become "globalstring.csv".
void planTables(const Content& content, Build& build);

/// The text without what spreadsheets add and the game's reader does not expect: a byte-order mark and CRs.
std::string normalisedCsv(std::string text);

}  // namespace dusk::pack
