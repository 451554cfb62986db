/*
 * Checks two places where settings are kept: preferences reached through a fake Java side, and a
 * JSON file in the writable directory. The preference tests swap or break parts of the fake to
 * follow a lookup through each stage that can fail. The JSON tests judge a save by the file itself
 * or by opening a second store on it, so a value held just in memory does not pass.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "framework/GameContext.h"
#include "framework/settings/JsonStorage.h"
#include "framework/settings/WyStandardUserDefaults.h"
#include "framework/settings/ZoUserDefault.h"
#include "support/FakeJava.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

TEST(Preferences, KeepTypedValuesAcrossARestart) {
    ZoUserDefault& settings = *ZoUserDefault::sharedUserDefault();
    {
        FakeJava java;
        EXPECT_EQ(settings.getFloatForKey("VolumeBGM", -1), -1);
        settings.setBoolForKey("flag", true);
        settings.setIntegerForKey("number", -7);
        settings.setDoubleForKey("tenth", 0.1);
        // The emoji needs four bytes in UTF-8, while JNI's modified UTF-8 spells it as two
        // three-byte surrogates, so the text has to be converted properly in both directions.
        settings.setStringForKey("name", "흑마법사 😈");
    }
    FakeJava java;
    EXPECT_TRUE(settings.getBoolForKey("flag"));
    EXPECT_EQ(settings.getIntegerForKey("number"), -7);
    // Doubles are kept with float precision: 0.1 comes back as about 0.1000000015, which is why
    // the expected value is widened from 0.1f.
    EXPECT_EQ(settings.getDoubleForKey("tenth"), double{0.1f});
    EXPECT_EQ(settings.getStringForKey("name"), "흑마법사 😈");
}

TEST(Preferences, BelongToTheCurrentSlotHoweverLongTheKey) {
    struct ThirdSlot : GameContext {
        int currentSlot() const override { return 2; }
    } thirdSlot;
    FakeJava java;
    const std::string key(300, 'k');

    GameContext::install(&thirdSlot);
    WyStandardUserDefaults::setIntegerForKey(key, 4);
    // Uninstalling also keeps the context from pointing at a local object after the test returns.
    GameContext::install(nullptr);

    EXPECT_TRUE(java.preferences.contains("gameData2_" + key));
    EXPECT_EQ(WyStandardUserDefaults::getIntegerForKey(key, 9), 9);
    // The slot stands before the default here: slot 2 finds the 4, while the call above, with no
    // context installed, misses it and returns its default 9.
    EXPECT_EQ(WyStandardUserDefaults::getIntegerForKey(key, 2, 9), 4);
}

TEST(Preferences, ReadAsZeroAndSayWhyWhenJavaCannotBeReached) {
    // Every failed lookup says why, not only the first.
    const auto expectFailure = [](std::string_view line) {
        for (int lookup = 1; lookup <= 2; ++lookup) {
            // A new capture for each lookup keeps the first message from satisfying the second
            // check.
            LogCapture log;
            // A failed call yields 0, not the caller's default of 5; the default is for a missing
            // key when Java does answer.
            EXPECT_EQ(ZoUserDefault::sharedUserDefault()->getIntegerForKey("firstEntry", 5), 0) << line;
            EXPECT_TRUE(log.contains(line)) << line << ", lookup " << lookup;
        }
    };
    expectFailure("Java VM is missing");
    {
        FakeJni unregistered;
        expectFailure("Failed to find class of ");
    }

    FakeJava java;
    java.getEnvStatus = JNI_EDETACHED;
    // A detached thread is no failure by itself: it gets attached and the lookup goes through.
    EXPECT_EQ(ZoUserDefault::sharedUserDefault()->getIntegerForKey("firstEntry", 5), 5);
    java.attachStatus = JNI_ERR;
    expectFailure("using AttachCurrentThread()");
    java.getEnvStatus = JNI_EVERSION;
    expectFailure("JNI interface version 1.4 not supported");

    java.getEnvStatus = JNI_OK;
    // The method goes before the class, because without the class the lookup would stop earlier
    // and the method message could not appear.
    java.remove(FakeJava::activityClass, "getSharedPreferencesInt");
    expectFailure("Failed to find static method id of getSharedPreferencesInt");
    java.remove(FakeJava::activityClass);
    expectFailure("Failed to find class of com/quorvel/tembrook/TembrookActivity");
}

std::string storedJson() {
    return files::read(files::writablePath("DefJsonData")).value_or("");
}

TEST(JsonStore, SavesEveryChangeUntilItIsCleared) {
    JsonStorage store;
    EXPECT_EQ(storedJson(), "{\n\t\"version\" : 1\n}\n");

    // Asking for an absent key leaves a null entry behind, which the next save writes out.
    EXPECT_EQ(store.getInteger("savecount", 0), 0);
    store.setBool("Stage_1_6", true);
    EXPECT_NE(storedJson().find("\"savecount\" : null"), std::string::npos);

    store.clear();
    store.setBool("Stage_1_6", false);
    // The file still holds the true saved earlier, so a change after clear() does not reach it.
    EXPECT_TRUE(JsonStorage().getBool("Stage_1_6", false));
}

TEST(JsonStore, GivesDefaultsForADamagedFile) {
    // In turn: empty, cut off, the wrong kind of root twice, nesting deep enough to strain a
    // recursive parser, values of the wrong type, and a number too large for an int.
    const std::string texts[] = {"",
                                 "{\"savecount\": 3",
                                 "[1, 2]",
                                 "17",
                                 std::string(5000, '['),
                                 R"({"savecount": "many", "UUID": {}, "flag": []})",
                                 R"({"savecount": 1e30})"};
    for (const std::string& text : texts) {
        files::writeSafely(files::writablePath("DefJsonData"), text);
        JsonStorage store;
        EXPECT_EQ(store.getInteger("savecount", -1), -1) << text;
        EXPECT_EQ(store.getString("UUID", "nobody"), "nobody") << text;
        EXPECT_TRUE(store.getBool("flag", true)) << text;
    }
}

TEST(JsonStore, KeepsTheOldFileWhenAWriteFails) {
    JsonStorage store;
    store.setInteger("savecount", 1);

    // Returning false makes that operation fail, so writes fail while reads still work for the
    // check at the end.
    files::setOperationHook([](files::Operation operation, auto&) { return operation != files::Operation::write; });
    const LogCapture log;
    store.setInteger("savecount", 2);
    EXPECT_TRUE(log.contains("Cannot write"));

    EXPECT_EQ(JsonStorage().getInteger("savecount"), 1);
}

}  // namespace
}  // namespace dusk
