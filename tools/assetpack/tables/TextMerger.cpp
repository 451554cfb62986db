/*
 * Builds the game's text table row by row and throws a BuildError with the place at the first bad
 * entry. Lines of files and composed texts both end in addLine, which checks the cells, remembers
 * them by id and appends the row. Composed texts read those remembered cells, so what they are
 * made from must be added before them.
 */
#include "assetpack/tables/TextMerger.h"

#include <algorithm>

#include "assetpack/jobs/BuildError.h"
#include "assetpack/tables/Tables.h"
#include "data/csv/CsvParser.h"
#include "data/text/Global.h"
#include "engine/core/Parse.h"

namespace dusk::pack {
namespace {

// The order must match Global::Type, as cells are picked by the language's number plus one.
const std::string languageColumns = "ko,en,ja,zhs,zht,de,es,fr,pt";

struct FormatArguments {
    std::map<int, char> kinds;  ///< By position, from 1: 'd', 'f' or 's'.
    bool hasBarePercent = false;
};

FormatArguments argumentsOf(std::string_view text) {
    FormatArguments arguments;
    int nextPosition = 1;
    for (auto at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        // Skips position, width and precision: "%2$d" yields 'd' at position 2, while "50% done"
        // stops at the space and counts as a bare percent.
        const auto end = text.find_first_not_of("0123456789$+-.", at + 1);
        const char conversion = end == text.npos ? '\0' : text[end];
        if (conversion == '%' && end == at + 1) {
            at = end;
        } else if (conversion == 'd' || conversion == 'f' || conversion == 's') {
            const std::string_view options = text.substr(at + 1, end - at - 1);
            arguments.kinds[options.find('$') == options.npos ? nextPosition++ : parseInt(options)] = conversion;
        } else {
            arguments.hasBarePercent = true;
        }
    }
    return arguments;
}

/// What is wrong with one language's text, or nothing.
std::string_view problemOf(const std::string& text, const std::string& english) {
    if (text.empty()) return "is empty";
    if (text.find("\"\"") != text.npos) return "has doubled quotes, which the game would show as they are; use “ and ”";

    const FormatArguments arguments = argumentsOf(text);
    // Arguments are compared by position, so a translation may change their order: "%2$s %1$d"
    // fits "%d %s".
    if (arguments.kinds != argumentsOf(english).kinds) return "takes other format arguments than the en text";
    if (arguments.hasBarePercent && !arguments.kinds.empty()) return "is a format, so a percent sign must be %%";
    return {};
}

}  // namespace

void TextMerger::add(const std::string& fileName, const std::string& text) {
    CsvParser::Lines lines;
    CsvParser::openFiles(lines, text);
    if (lines.empty() || lines.front() != "id," + languageColumns) {
        throw BuildError(fileName + ":1", "the header must be id," + languageColumns);
    }

    long lineNumber = 2;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (!line->empty()) addLine(fileName, fileName + ":" + std::to_string(lineNumber), *line);
        lineNumber += 1 + std::count(line->begin(), line->end(), '\n');
    }
}

void TextMerger::add(const ComposedText& text) {
    const std::string source = "tables";
    const auto textOf = [&](const std::string& id, int language) -> const std::string& {
        const auto found = entries_.find(id);
        if (found == entries_.end()) throw BuildError(source, text.id + " is made from the unknown text " + id);
        return found->second.cells[1 + language];
    };

    std::vector cells{text.id};
    for (int language = 0; language < Global::count; ++language) {
        std::string& cell = cells.emplace_back(textOf(text.form, language));
        // The form "{0}: {1}" with the words "5" and "g_day" becomes "5: " and the language's own
        // text of g_day; a word without "g_" is the same in all languages.
        for (std::size_t i = 0; i < text.words.size(); ++i) {
            const std::string gap = "{" + std::to_string(i) + "}";
            const std::string& word = text.words[i];
            const auto at = cell.find(gap);
            if (at == cell.npos) throw BuildError(source, text.form + " has no " + gap + " for " + text.id);
            cell.replace(at, gap.size(), word.starts_with("g_") ? textOf(word, language) : word);
        }
    }
    // Going through CSV text again gives composed entries the same checks as a file's lines.
    addLine(source, source, csvLine(cells));
}

void TextMerger::addLine(const std::string& fileName, const std::string& place, const std::string& line) {
    constexpr int cellCount = 1 + Global::count;
    StringVector cells;
    if (!CsvParser::parseCSV(cells, line, cellCount) || std::count(line.begin(), line.end(), '"') % 2 != 0) {
        throw BuildError(place, "a quote is never closed");
    }
    const std::string& id = cells.front();
    // The file name is spliced into the raw line after the id below, which needs the id to stand
    // there unquoted.
    if (id.empty() || !line.starts_with(id + ",")) throw BuildError(place, "the line must begin with an unquoted id");
    if (cells.size() > cellCount) throw BuildError(place, id + " has too many cells; quote a text that holds a comma");

    for (int language = 0; language < Global::count; ++language) {
        const std::string problem(problemOf(cells[1 + language], cells[1 + Global::en]));
        if (problem.empty()) continue;
        throw BuildError(place, "the " + Global::varToStr(Global::Type(language)) + " text of " + id + " " + problem);
    }

    // emplace keeps the first entry, so the error can name its place; the row is added only once
    // the id is known to be new.
    const auto [entry, isNew] = entries_.emplace(id, Entry{place, {cells.begin(), cells.end()}});
    if (!isNew) throw BuildError(place, id + " is already defined at " + entry->second.place);
    // "g_a,Hi" from f.csv becomes "g_a,f.csv,Hi", which fills the note column of the header in
    // table().
    rows_ += id + "," + fileName + line.substr(id.size()) + "\n";
}

std::string TextMerger::table() const {
    return "id,note," + languageColumns + "\n" + rows_;
}

}  // namespace dusk::pack
