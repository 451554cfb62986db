#pragma once

#include <map>
#include <string>

namespace dusk::pack {

/// Joins the text files, each with the columns id,ko,en,ja,zhs,zht,de,es,fr,pt, into the game's string table.
class TextMerger {
public:
    /// Throws a BuildError, with file and line, for a wrong header, an id that is already taken, a missing or empty
    /// language, format arguments that differ between languages, or quoting that the game would read wrongly.
    void add(const std::string& fileName, const std::string& text);

    /// The text of "globalstring.csv". Its note column names the file that each text came from.
    std::string table() const;

private:
    void addLine(const std::string& fileName, const std::string& place, const std::string& line);

    std::map<std::string, std::string> placeOfId_;
    std::string rows_;
};

}  // namespace dusk::pack
