/*
 * Passes each read and write straight to the shared preferences and keeps no values itself. Keys
 * go out bare, without a slot prefix, so "gameData2_level" here is the very entry that
 * WyStandardUserDefaults uses for "level" in slot 2.
 */
#include "framework/settings/ZoUserDefault.h"

#include "framework/java/SharedPreferences.h"

namespace dusk {

ZoUserDefault* ZoUserDefault::sharedUserDefault() {
    // Built on the first call and owned by this function; callers must not delete it.
    static ZoUserDefault instance;
    return &instance;
}

bool ZoUserDefault::getBoolForKey(const std::string& key, bool fallback) const {
    return getSharedPreferencesBooleanJNI(key, fallback);
}

int ZoUserDefault::getIntegerForKey(const std::string& key, int fallback) const {
    return getSharedPreferencesIntJNI(key, fallback);
}

float ZoUserDefault::getFloatForKey(const std::string& key, float fallback) const {
    return getSharedPreferencesFloatJNI(key, fallback);
}

double ZoUserDefault::getDoubleForKey(const std::string& key, double fallback) const {
    // Both the stored value and the fallback have only float precision: 16777217 comes back as
    // 16777216.
    return getFloatForKey(key, static_cast<float>(fallback));
}

std::string ZoUserDefault::getStringForKey(const std::string& key, const std::string&) const {
    return getSharedPreferencesStringJNI(key);
}

void ZoUserDefault::setBoolForKey(const std::string& key, bool value) {
    putSharedPreferencesBooleanJNI(key, value);
}

void ZoUserDefault::setIntegerForKey(const std::string& key, int value) {
    putSharedPreferencesIntJNI(key, value);
}

void ZoUserDefault::setFloatForKey(const std::string& key, float value) {
    putSharedPreferencesFloatJNI(key, value);
}

void ZoUserDefault::setDoubleForKey(const std::string& key, double value) {
    // Stored under the float method, so getFloatForKey can read the same key.
    setFloatForKey(key, static_cast<float>(value));
}

void ZoUserDefault::setStringForKey(const std::string& key, const std::string& value) {
    putSharedPreferencesStringJNI(key, value);
}

}  // namespace dusk
