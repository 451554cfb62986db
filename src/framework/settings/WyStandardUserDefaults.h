#pragma once

#include <string_view>

namespace dusk {

/// Settings of one save slot (the current one, by `GameContext`), kept in the Java side's shared preferences.
///
/// When the Java side cannot be reached, setters do nothing and getters answer false or 0.
class WyStandardUserDefaults {
public:
    static void setBoolForKey(std::string_view key, bool value);
    static bool getBoolForKey(std::string_view key);
    static void setIntegerForKey(std::string_view key, int value);
    static int getIntegerForKey(std::string_view key, int fallback);
    static int getIntegerForKey(std::string_view key, int slot, int fallback);
};

}  // namespace dusk
