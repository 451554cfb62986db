#pragma once

#include <string>

namespace dusk {

/// Global settings, kept by the Java side in its shared preferences.
///
/// When the Java side cannot be reached, setters do nothing and getters answer false, 0 or "", not the fallback.
class ZoUserDefault {
public:
    static ZoUserDefault* sharedUserDefault();
    /// Does nothing: there is no state to let go.
    static void purgeSharedUserDefault() {}

    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    float getFloatForKey(const std::string& key, float fallback = 0) const;
    /// Doubles are stored as floats.
    double getDoubleForKey(const std::string& key, double fallback = 0) const;
    /// What an absent key yields is up to the Java side, which never sees the fallback.
    std::string getStringForKey(const std::string& key, const std::string& fallback = {}) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    /// Does nothing: the Java side stores every change at once.
    void flush() {}
};

}  // namespace dusk
