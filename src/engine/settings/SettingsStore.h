#pragma once

#include <string>
#include <string_view>

#include "engine/files/Plist.h"

namespace dusk {

/// The engine's key-value settings, kept in one property list in the writable folder.
///
/// A change is written at once with the safe write. An absent key answers the fallback, and a damaged file counts
/// as an empty one.
class SettingsStore {
public:
    /// The store of the writable folder, read on first use.
    static SettingsStore* getInstance();

    /// Reads the file.
    SettingsStore();

    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setStringForKey(std::string_view key, std::string_view value);

    /// Writes the file again if the last write failed.
    void flush();

private:
    PlistDict settings_;
    bool unsaved_ = false;
};

}  // namespace dusk
