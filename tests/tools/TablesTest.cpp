/*
 * Checks the way from CSV and rule files to the tables that the game loads. The first test runs
 * the whole chain, from planTables through a build to DataReader; the others use TableRules and
 * TextMerger directly. The failing cases also check that a message leads the writer to the faulty
 * text or line.
 */
#include "assetpack/tables/Tables.h"

#include <gmock/gmock.h>

#include "assetpack/jobs/Build.h"
#include "assetpack/jobs/BuildError.h"
#include "assetpack/jobs/Content.h"
#include "assetpack/tables/TableRules.h"
#include "assetpack/tables/TextMerger.h"
#include "data/DataReader.h"
#include "data/stats/Coefficient.h"
#include "data/text/GlobalString.h"
#include "engine/files/Files.h"

namespace dusk::pack {
namespace {

const std::string header = "id,ko,en,ja,zhs,zht,de,es,fr,pt\n";

TEST(TableStep, BuildsWhatTheGameReads) {
    const std::string content = files::writablePath("content");
    const std::string assets = files::writablePath("assets");
    // The three files differ on purpose: Windows line ends here, then a byte order mark and a
    // quoted cell with a comma and a line break, and last a file that does not end its final line.
    writeFile(content + "/tables/Level.csv", "level,life\r\n1,250\r\n");
    writeFile(content + "/text/hub.csv", "\xEF\xBB\xBF" + header + "g_a,a,\"One,\r\ntwo\",c,d,e,f,g,h,i\r\n");
    // Korean names its arguments by position, %2$s before %1$d, so it may turn the order round and
    // still take the same number and text as the other languages.
    writeFile(content + "/text/shop.csv", header + "g_b,%2$s %1$d%%,%d%% %s,%d%s,%d%s,%d%s,%d%s,%d%s,%d%s,%d%s");

    Build build;
    planTables(Content(content), build);
    ASSERT_THAT(build.run(assets, "1").errors, testing::IsEmpty());
    // The folder must be set before loadData, which reads the tables that were just built.
    files::setAssetsFolder(assets);
    DataReader::loadData();

    EXPECT_EQ(Coefficient::get()[1][Coefficient::monsterLife], 250);
    EXPECT_EQ(localized("g_a"), "One,\ntwo");
    EXPECT_EQ(localized("g_b"), "%d%% %s");
}

TEST(TableRules, WriteAndAmendRowsAndComposeTexts) {
    const std::string content = files::writablePath("content");
    writeFile(content + "/a.table", R"rules(
for i in 1..2: Pet cat$i lives=${i*4}
  set Pet tricks=purr
dog rex
  add Pet tricks=color(1,2,3) "one more"
  text g_rex g_form g_dog 7
)rules");
    writeFile(content + "/b.table",
              "table Pet name textId=g_$name lives=1 tricks\ndef dog name\n  Pet $name tricks=sit");

    const TableRules rules{Content(content)};
    // The textId comes from the default g_$name, and the lives are 1 * 4 and 2 * 4. "dog" is
    // defined in the later file b.table, so the order of files does not matter for definitions.
    // "add" extends the "sit" that dog wrote; the item with a space gets a cell of its own, beyond
    // the four in the header.
    EXPECT_EQ(rules.tables().at("Pet"),
              "name,textId,lives,tricks\n"
              "cat1,g_cat1,4,purr\n"
              "cat2,g_cat2,8,purr\n"
              "rex,g_rex,1,\"sit color(1,2,3)\",one more\n");

    TextMerger merger;
    merger.add("a.csv", header + "g_dog,a,b,c,d,e,f,g,h,i\n");
    // The row for g_rex is composed from g_form and g_dog, and g_form is not known yet. The failed
    // call must leave the merger usable, since the same text is added again below.
    EXPECT_THROW(merger.add(rules.texts().at(0)), BuildError);
    merger.add("b.csv", header + "g_form,{1}{0},\"{0}, {1}\",{0}{1},{0}{1},{0}{1},{0}{1},{0}{1},{0}{1},{0}{1}\n");
    merger.add(rules.texts().at(0));
    // Each language fills its own pattern with g_dog and 7: Korean {1}{0} gives 7a, English gives
    // "b, 7" and the rest follow {0}{1}.
    EXPECT_THAT(merger.table(), testing::EndsWith("g_rex,tables,7a,\"b, 7\",c7,d7,e7,f7,g7,h7,i7\n"));
}

TEST(TableRules, NameThePlaceOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"Pest cat", "Pest"},       {"Pet cat wings=2", "wings"},       {"set Pet name=cat", "no row yet"},
        {"Pet a,,b", "two commas"}, {"Pet ,b", "a comma at its start"},
    };
    const std::string content = files::writablePath("content");
    for (const auto& [statement, message] : cases) {
        writeFile(content + "/a.table", "table Pet name\n" + statement);
        EXPECT_THAT([&] { TableRules{Content(content)}; },
                    testing::ThrowsMessage<BuildError>(
                        testing::AllOf(testing::StartsWith("a.table:2"), testing::HasSubstr(message))));
    }
}

TEST(TableStep, RefusesFaultyTextsWithTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"id,en\n", "b.csv:1: the header"},
        {header + "g_b,\"a\nb\",5%,c,d,e,f,g,h,i\ng_a,a,b,c,d,e,f,g,h,i", "b.csv:4: g_a is already defined at a.csv:2"},
        {header + "g_b,a,b,c,d,e,f,g,h", "the pt text of g_b is empty"},
        {header + "g_b,a,b, and,c,d,e,f,g,h,i", "too many cells"},
        {header + "g_b,%d,%d,%s,%d,%d,%d,%d,%d,%d", "the ja text of g_b takes other format arguments"},
        {header + "g_b,%d%,%d,%d,%d,%d,%d,%d,%d,%d", "a percent sign must be %%"},
        {header + "g_b,\"a \"\"b\"\"\",b,c,d,e,f,g,h,i", "doubled quotes"},
        {header + "g_b,a,b,c,d,e,f,g,h,\"i", "never closed"},
    };
    for (const auto& [text, message] : cases) {
        // A new merger for each case keeps one case's ids from clashing with the next.
        TextMerger merger;
        merger.add("a.csv", header + "g_a,a,b,c,d,e,f,g,h,i\n");
        EXPECT_THAT([&] { merger.add("b.csv", text); },
                    testing::ThrowsMessage<BuildError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace dusk::pack
