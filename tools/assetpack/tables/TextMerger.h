#pragma once

#include <map>
#include <string>
#include <vector>

namespace dusk::pack {

/// A text that is made from the text `form`, in each language, by putting `words` in place of "{0}", "{1}" and so on.
/// A word that begins with "g_" is itself the id of a text.
struct ComposedText {
    std::string id;
    std::string form;
    std::vector<std::string> words;
};

/// Joins the text files, each with the columns id,ko,en,ja,zhs,zht,de,es,fr,pt, into the game's string table.
class TextMerger {
public:
    /// Throws a BuildError, with file and line, for a wrong header, an id that is already taken, a missing or empty
    /// language, format arguments that differ between languages, or quoting that the game would read wrongly.
    void add(const std::string& fileName, const std::string& text);

    /// Throws a BuildError when the form or one of the words has not been added, and for the faults above.
    void add(const ComposedText& text);

    /// The text of "globalstring.csv". Its note column names the file that each text came from.
    std::string table() const;

private:
    void addLine(const std::string& fileName, const std::string& place, const std::string& line);

    struct Entry {
        std::string place;
        std::vector<std::string> cells;  ///< The id, then the languages.
    };

    std::map<std::string, Entry> entries_;
    std::string rows_;
};

}  // namespace dusk::pack
