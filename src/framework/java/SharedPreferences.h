#pragma once

#include <string>
#include <string_view>

// The activity's shared preferences. When its method cannot be reached, a put does nothing and a get answers false,
// 0 or "", not the fallback.

namespace dusk {

bool getSharedPreferencesBooleanJNI(std::string_view key, bool fallback);
int getSharedPreferencesIntJNI(std::string_view key, int fallback);
float getSharedPreferencesFloatJNI(std::string_view key, float fallback);
/// The Java method takes no fallback; it decides what an absent key yields.
std::string getSharedPreferencesStringJNI(std::string_view key);

void putSharedPreferencesBooleanJNI(std::string_view key, bool value);
void putSharedPreferencesIntJNI(std::string_view key, int value);
void putSharedPreferencesFloatJNI(std::string_view key, float value);
void putSharedPreferencesStringJNI(std::string_view key, std::string_view value);

}  // namespace dusk
