/*
 * Follows a table from raw text to values: openFiles cuts it into lines, parseCSV cuts a line into
 * cells, TableRow::forEach passes on the sound rows and logs the rest, and the getters turn a cell
 * into a number.
 */
#include <gmock/gmock.h>

#include <climits>
#include <tuple>

#include "data/csv/TableRow.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(Csv, SplitsALineIntoCells) {
    // A comma ends a cell, so a trailing one opens no further cell. Doubled quotes stay doubled.
    const std::pair<std::string, Texts> cases[] = {
        {"", {}},
        {",", {""}},
        {"a,,b,", {"a", "", "b"}},
        {R"(a,"b,c,d",e)", {"a", "b,c,d", "e"}},
        {R"("a""b",")", {R"(a""b)", ""}},
        {R"("a,",b)", {"a,", "b"}},
        {R"("a,,b")", {"a,", R"(b")"}},
        {"a,b\r", {"a", "b\r"}},
    };
    for (const auto& [line, expected] : cases) {
        StringVector cells;
        EXPECT_TRUE(CsvParser::parseCSV(cells, line));
        EXPECT_EQ(cells, expected) << line;
    }
}

TEST(Csv, JoinsQuotedLineBreaksAndStopsAtNul) {
    using namespace std::string_literals;
    CsvParser::Lines lines;
    CsvParser::openFiles(lines, "a,b,\n\"x\n\ny\",z\n\nlast\n\0beyond"s);

    EXPECT_THAT(lines, ElementsAre("a,b,", "\"x\n\ny\",z", "", "last"));
    EXPECT_EQ(CsvParser::getColumnCnt(lines), 2);
}

TEST(Csv, PadsRowsToTheHeaderAndSkipsMalformedOnesWithTheirPlace) {
    LogCapture log;
    std::vector<Texts> rows;
    const auto read = [&](std::string_view text) {
        CsvParser::Lines lines;
        CsvParser::openFiles(lines, text);
        TableRow::forEach(lines, "T.csv", 3, [&](const TableRow& row) { rows.push_back({row.text(0), row.text(2)}); });
    };

    // Row 2 is padded, row 3 is blank, row 4 has a cell too many, and row 5 leaves its quote open.
    read("a,b,c\n1\n\n4,5,6,7\n8,\"9,10\n11");
    read("a,b\n1,2\n1,2,3");
    read("a,b,c\n\"x\n\ny\",2,3\n7,\"8");

    EXPECT_THAT(rows, ElementsAre(Texts{"1", ""}, Texts{"4", "6"}, Texts{"1", "3"}, Texts{"x\n\ny", "3"}));
    EXPECT_THAT(log.lines(), ElementsAre(R"(T.csv, row 5, column 2: the quote is never closed: "9,10")",
                                         R"(T.csv, row 2, column 3: the cell is missing: "1,2")",
                                         R"(T.csv, row 5, column 2: the quote is never closed: "8")"));
}

TEST(Csv, ReadsTheNumberThatACellBeginsWith) {
    // A number too big for an int stops at INT_MAX, and text without a leading number reads as 0.
    const std::tuple<std::string_view, int, float> cases[] = {
        {"12abc", 12, 12},  {" -3.75", -3, -3.75f},
        {"+8", 8, 8},       {".5", 0, 0.5f},
        {"2.5e2x", 2, 250}, {"abc", 0, 0},
        {"", 0, 0},         {"- 4", 0, 0},
        {"1~2", 1, 1},      {"99999999999", INT_MAX, 1e11f},
    };
    for (const auto& [cell, integer, number] : cases) {
        EXPECT_EQ(CsvParser::getIntValue(cell), integer) << cell;
        EXPECT_FLOAT_EQ(CsvParser::getFloatValue(cell), number) << cell;
    }
}

}  // namespace

}  // namespace dusk
