/*
 * Plans the jobs that write the game's tables and its merged text file. Tables from CSV files and
 * from recipes take the same way through encryptXXTEA while planning; the texts are merged within
 * their job. csvLine and normalisedCsv are shared with the code that makes the rows and merges the
 * texts.
 */
#include "assetpack/tables/Tables.h"

#include "assetpack/jobs/Build.h"
#include "assetpack/jobs/Content.h"
#include "assetpack/tables/TableRules.h"
#include "assetpack/tables/TextMerger.h"
#include "data/Cipher.h"

namespace dusk::pack {
namespace {

void planEncipheredTable(const std::string& source, std::string bytes, Build& build) {
    // Enciphering is quick, and with its result as the input a change of key makes the table again.
    encryptXXTEA(bytes);
    build.add({source, {source.substr(source.rfind('/') + 1)}, bytes, [bytes] { return std::vector{bytes}; }});
}

void planStringTable(const Content& content, const std::vector<ComposedText>& composed, Build& build) {
    std::vector<std::pair<std::string, std::string>> files;
    std::string inputs;
    for (const std::string& source : content.list(".csv", "text")) {
        files.emplace_back(source, normalisedCsv(content.read(source)));
        // The zero bytes mark where a field ends, so text that moves from one field to the next
        // still changes the inputs.
        inputs += source + '\0' + files.back().second + '\0';
    }
    for (const ComposedText& text : composed) inputs += text.id + '\0' + text.form + '\0' + csvLine(text.words) + '\0';
    const auto merge = [files, composed] {
        TextMerger merger;
        // Composed texts take their forms and "g_" words from entries already merged, so the files
        // must go first.
        for (const auto& [source, text] : files) merger.add(source, text);
        for (const ComposedText& text : composed) merger.add(text);
        return std::vector{merger.table()};
    };
    build.add({"text", {"globalstring.csv"}, inputs, merge});
}

}  // namespace

void planTables(const Content& content, Build& build) {
    for (const std::string& source : content.list(".csv", "tables")) {
        planEncipheredTable(source, normalisedCsv(content.read(source)), build);
    }
    const TableRules rules(content);
    for (const auto& [name, text] : rules.tables()) planEncipheredTable("tables/" + name + ".csv", text, build);
    planStringTable(content, rules.texts(), build);
}

std::string csvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) {
        // Compares addresses, as a later cell with the same text as the first still needs its
        // comma.
        if (&cell != &cells.front()) line += ',';
        line += cell.find_first_of(",\n") == cell.npos ? cell : '"' + cell + '"';
    }
    return line;
}

std::string normalisedCsv(std::string text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // TextMerger compares the header line exactly, so a mark or CR left here would make it refuse
    // the file.
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    std::erase(text, '\r');
    return text;
}

}  // namespace dusk::pack
