#include <gtest/gtest.h>

#include "data/companions/HiredManReforgeData.h"
#include "data/text/GlobalString.h"
#include "data/text/ValueSetting.h"
#include "support/LogCapture.h"
#include "support/TestTables.h"

namespace dusk {
namespace {

TEST(StringTable, AnswersInTheDeviceLanguageOnlyAndReportsAMissingId) {
    LogCapture log;
    TestTables()
        .row("globalstring", "g_hello", {{"en", "Hello,\nyou"}, {"pt", "Olá"}})
        .text("g_hello", "second")
        .load();
    GlobalString& strings = GlobalString::get();

    const std::pair<const char*, const char*> cases[] = {{"zh", "Hello,\nyou"}, {"pt", "Olá"}, {"de", ""}};
    for (const auto& [code, expected] : cases) {
        strings.setDeviceLanguage(code);
        EXPECT_EQ(strings.getString("g_hello"), expected);
    }
    EXPECT_EQ(strings.getString("plain text"), "plain text");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(strings.getString("g_absent"), "g_absent");
    EXPECT_TRUE(log.contains("g_absent"));
}

TEST(StringTable, NamesPicturesInTheLanguagesThatHaveThem) {
    GlobalString& strings = GlobalString::get();
    const std::array<std::string, 3> cases[] = {
        {"ko", "ko", "a_ko.png"}, {"ja", "en", "a_ja.png"}, {"de", "en", "a_en.png"}};
    for (const auto& [code, ke, kje] : cases) {
        strings.setDeviceLanguage(code);
        EXPECT_EQ(strings.getGlobalTypeKE(), ke);
        EXPECT_EQ(strings.getGlobalTypeKJE("a_", ".png"), kje);
    }
}

TEST(StatDisplay, ShowsNumberUnitNameAndDifference) {
    TestTables().text("g_secound", "s").text("g_critRate", "Critical").text("g_ieCostumeMana_new", "Mana").load();
    const struct {
        bool withName;
        Stat::Att attribute;
        float value;
        std::optional<float> other;
        const char* expected;
    } cases[] = {
        {true, Stat::critRate, 0.155f, {}, "Critical:16%"},
        {true, Stat::CostumeMana_new, 0.2f, {}, "Mana:20%"},
        {false, Stat::speed, 300, {}, "300"},
        {false, Stat::maxLife, 987.6f, {}, "988"},
        {false, Stat::CostumeGoldBonus_new, 1.15f, {}, "15%"},
        {false, Stat::CostumeGoldBonus_new, 0.9f, {}, "-1%"},
        {false, Stat::statsHmNunBless, 12, {}, "12s"},
        {false, Stat::statpHmZombieBomb, 12, {}, "12%"},
        {false, Stat::critRate, 0.10f, 0.15f, "+5%"},
        {false, Stat::damage, 20.9f, 10.1f, "-10"},
        {true, Stat::critRate, 0.101f, 0.099f, ""},
    };
    for (const auto& [withName, attribute, value, other, expected] : cases) {
        EXPECT_EQ(ValueSetting::makeElements(withName, attribute, value, other), expected);
    }
}

TEST(StatDisplay, NarrowsAndOrdersRanges) {
    float min = 10;
    float max = 20;
    ValueSetting::setReforgeRan(min, max, 0.2f, 0.8f);
    EXPECT_EQ(std::pair(min, max), std::pair(12.0f, 18.0f));
    ValueSetting::swapData(min, max, Stat::damage, true);
    EXPECT_EQ(min, 12);
    ValueSetting::swapData(min, max, Stat::damage, false);
    EXPECT_EQ(min, 18);

    using Option = HiredManReforgeData;
    EXPECT_EQ(Option::compareData(0.3f, 0.2f, Option::Tag::effect), ValueSetting::greater);
    EXPECT_EQ(Option::compareData(9, 5, Option::Tag::skill), ValueSetting::less);
    EXPECT_EQ(Option::compareData(0.3f, 0.2f, Option::Tag::skill), ValueSetting::equal);
}

}  // namespace

}  // namespace dusk
