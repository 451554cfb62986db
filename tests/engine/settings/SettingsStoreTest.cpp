/*
 * Checks that settings outlast their store: a second store made from the same file stands for a
 * restart of the program.
 */
#include "engine/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include "engine/files/Files.h"

namespace dusk {
namespace {

TEST(SettingsStore, StartsAfreshFromADamagedFileAndSavesEveryChange) {
    files::writeSafely(files::writablePath("settings.plist"), "<plist><dict><key>ads");
    SettingsStore store;
    // The truncated file yields no keys, so the default comes back.
    EXPECT_TRUE(store.getBoolForKey("ads", true));

    store.setBoolForKey("ads", false);
    store.setIntegerForKey("version", 20220101);
    store.setStringForKey("country", "");

    const SettingsStore restarted;
    EXPECT_FALSE(restarted.getBoolForKey("ads", true));
    EXPECT_EQ(restarted.getIntegerForKey("version"), 20220101);
    // A stored empty string is told apart from a missing key, which would return the default.
    EXPECT_EQ(restarted.getStringForKey("country", "absent"), "");
}

TEST(SettingsStore, FlushRepeatsAFailedWrite) {
    SettingsStore store;
    // Makes file operations fail, so the value stays in memory while the write is lost. The flush
    // below has to know that it is still owed.
    files::setOperationHook([](auto, auto&) { return false; });
    store.setIntegerForKey("version", 3);
    files::setOperationHook({});
    EXPECT_EQ(SettingsStore().getIntegerForKey("version"), 0);

    store.flush();
    EXPECT_EQ(SettingsStore().getIntegerForKey("version"), 3);
}

}  // namespace
}  // namespace dusk
