#include "assetpack/tables/Tables.h"

#include "assetpack/jobs/Build.h"
#include "assetpack/jobs/Content.h"
#include "assetpack/tables/TextMerger.h"
#include "data/Cipher.h"

namespace dusk::pack {
namespace {

void planEncipheredTable(const std::string& source, const Content& content, Build& build) {
    // Enciphering is quick, and with its result as the input a change of key makes the table again.
    std::string bytes = normalisedCsv(content.read(source));
    encryptXXTEA(bytes);
    build.add({source, {source.substr(source.rfind('/') + 1)}, bytes, [bytes] { return std::vector{bytes}; }});
}

void planStringTable(const Content& content, Build& build) {
    std::vector<std::pair<std::string, std::string>> files;
    std::string inputs;
    for (const std::string& source : content.list(".csv", "text")) {
        files.emplace_back(source, normalisedCsv(content.read(source)));
        inputs += source + '\0' + files.back().second + '\0';
    }
    const auto merge = [files] {
        TextMerger merger;
        for (const auto& [source, text] : files) merger.add(source, text);
        return std::vector{merger.table()};
    };
    build.add({"text", {"globalstring.csv"}, inputs, merge});
}

}  // namespace

void planTables(const Content& content, Build& build) {
    for (const std::string& source : content.list(".csv", "tables")) planEncipheredTable(source, content, build);
    planStringTable(content, build);
}

std::string normalisedCsv(std::string text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    std::erase(text, '\r');
    return text;
}

}  // namespace dusk::pack
