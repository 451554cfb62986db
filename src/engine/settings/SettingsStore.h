#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace dusk {

/// The engine's key-value settings, kept in one file of the writable folder.
///
/// A change is written at once with the safe write. A key that is absent or holds another type answers the
/// fallback, and a damaged file counts as an empty one.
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
    using Setting = std::variant<bool, int, std::string>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Setting value);

    std::map<std::string, Setting, std::less<>> settings_;
    bool unsaved_ = false;
};

}  // namespace dusk
