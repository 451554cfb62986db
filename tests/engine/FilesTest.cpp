/*
 * Covers replacing a file without risking its old contents, and reading and writing property
 * lists. The write test makes one file operation at a time fail through a hook, while the plist
 * tests compare whole trees or exact text and feed the parser malformed documents.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

TEST(SafeWrite, AFailedStepLeavesTheOldFileAndNoTemporary) {
    using enum files::Operation;
    const std::string path = files::writablePath("save");
    ASSERT_TRUE(files::writeSafely(path, "old"));

    for (const files::Operation failing : {create, write, sync, rename}) {
        const LogCapture log;
        // Returning false makes that one step fail. The hook refers to loop variables, so each
        // round installs a new one.
        files::setOperationHook([&](files::Operation step, const std::string&) { return step != failing; });

        EXPECT_FALSE(files::writeSafely(path, "new"));
        EXPECT_EQ(files::read(path), "old");
        EXPECT_FALSE(files::exists(path + ".tmp"));
        EXPECT_TRUE(log.contains("Cannot write"));
    }
    // The hook outlasts the test unless it is cleared, and would then refer to a variable that is
    // gone and make later writes fail.
    files::setOperationHook({});
}

TEST(Plist, KeepsKeyOrderAndAwkwardTextsThroughARoundTrip) {
    PlistDict inner;
    // Markup characters in a key need escaping, and a value of one space must not be trimmed away.
    inner.set("a<b", " ");
    PlistDict root;
    // The keys go in as z, list, a, an order that sorting would change.
    root.set("z", "1 & 2 > 0");
    root.set("list", PlistArray{inner, ""});
    root.set("a", "검은 별");

    EXPECT_EQ(parsePlist(writePlist(root)), root);
}

TEST(Plist, IsWrittenWithTabsAndEndsWithoutALineBreak) {
    PlistDict inner;
    inner.set("n", "1");
    PlistDict root;
    root.set("list", PlistArray{inner, "", PlistArray{}});

    // The raw literal holds real tabs, so reindenting it would break the comparison.
    EXPECT_EQ(writePlist(root), R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>list</key>
	<array>
		<dict>
			<key>n</key>
			<string>1</string>
		</dict>
		<string></string>
		<array>
		</array>
	</array>
</dict>
</plist>)");
}

TEST(Plist, ReadsTypedLeavesAndGivesDefaultsForTheRest) {
    const PlistDict root = parsePlist(R"(<plist><dict> <key>n</key><integer>-4</integer> <key>r</key><real>0.5</real>
        <key>on</key><true/> <key>off</key><false/> <key>none</key><dict> </dict></dict></plist>)")
                               .value();

    EXPECT_EQ(root["n"].asInt(), -4);
    EXPECT_EQ(root["r"].asFloat(), 0.5f);
    EXPECT_TRUE(root["on"].asBool());
    EXPECT_FALSE(root["off"].asBool());
    EXPECT_EQ(root["none"].asInt(), 0);
    // Looking up an absent key gives a value that can be asked further, so callers can chain
    // lookups without checking each level.
    EXPECT_TRUE(root["absent"].asDict()["deeper"].asArray().empty());
}

TEST(Plist, RefusesWhatIsNoPropertyList) {
    std::string deep = "<plist><dict><key>k</key>";
    // Well formed but 100,000 levels deep. A parser that calls itself for each level could run out
    // of stack, so the depth itself must be refused.
    for (int i = 0; i < 100'000; ++i) deep += "<array>";
    for (int i = 0; i < 100'000; ++i) deep += "</array>";
    deep += "</dict></plist>";

    // Among these are a document cut short, an array as the root, a key without a value and values
    // without keys.
    for (const std::string& xml : std::vector<std::string>{
             "", "<plist><dict><key>cut", "<plist><array/></plist>", "<plist><dict><key>alone</key></dict></plist>",
             "<plist><dict><string>a</string><string>b</string></dict></plist>", deep}) {
        // Shortens the message, as the deep document has about 1.5 million characters.
        EXPECT_FALSE(parsePlist(xml)) << xml.substr(0, 80);
    }
}

}  // namespace
}  // namespace dusk
