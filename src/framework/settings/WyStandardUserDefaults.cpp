/*
 * Prefixes each key with its save slot before it reaches the shared preferences, so equal keys of
 * different slots stay apart: "level" in slot 2 is stored as "gameData2_level".
 */
#include "framework/settings/WyStandardUserDefaults.h"

#include <fmt/core.h>

#include "framework/GameContext.h"
#include "framework/java/SharedPreferences.h"

namespace dusk {
namespace {

// The default slot is evaluated at each call, so keys follow a change of slot.
std::string slotKey(std::string_view key, int slot = GameContext::get().currentSlot()) {
    return fmt::format("gameData{}_{}", slot, key);
}

}  // namespace

void WyStandardUserDefaults::setBoolForKey(std::string_view key, bool value) {
    putSharedPreferencesBooleanJNI(slotKey(key), value);
}

bool WyStandardUserDefaults::getBoolForKey(std::string_view key) {
    return getSharedPreferencesBooleanJNI(slotKey(key), false);
}

void WyStandardUserDefaults::setIntegerForKey(std::string_view key, int value) {
    putSharedPreferencesIntJNI(slotKey(key), value);
}

int WyStandardUserDefaults::getIntegerForKey(std::string_view key, int fallback) {
    return getSharedPreferencesIntJNI(slotKey(key), fallback);
}

// With two numbers the first is the slot; with one, it is the fallback.
int WyStandardUserDefaults::getIntegerForKey(std::string_view key, int slot, int fallback) {
    return getSharedPreferencesIntJNI(slotKey(key, slot), fallback);
}

}  // namespace dusk
