/*
 * Answers settings from a dictionary in memory, which the constructor loads and a change writes
 * back as a whole. The bool and integer setters turn their value into text and go through
 * `setStringForKey`, the one place that alters the dictionary.
 */
#include "engine/settings/SettingsStore.h"

#include "engine/core/Immortal.h"
#include "engine/files/Files.h"

namespace dusk {
namespace {

std::string filePath() {
    return files::writablePath("settings.plist");
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    static Immortal<SettingsStore> instance;
    return instance.get();
}

SettingsStore::SettingsStore() {
    if (const auto text = files::read(filePath())) settings_ = parsePlist(*text).value_or(PlistDict());
}

bool SettingsStore::getBoolForKey(std::string_view key, bool fallback) const {
    return settings_.contains(key) ? settings_[key].asBool() : fallback;
}

int SettingsStore::getIntegerForKey(std::string_view key, int fallback) const {
    return settings_.contains(key) ? settings_[key].asInt() : fallback;
}

std::string SettingsStore::getStringForKey(std::string_view key, std::string_view fallback) const {
    return settings_.contains(key) ? settings_[key].asString() : std::string(fallback);
}

void SettingsStore::setBoolForKey(std::string_view key, bool value) {
    setStringForKey(key, value ? "1" : "0");
}

void SettingsStore::setIntegerForKey(std::string_view key, int value) {
    setStringForKey(key, std::to_string(value));
}

void SettingsStore::setStringForKey(std::string_view key, std::string_view value) {
    // An equal value does not count as a change, which spares a write of the file.
    if (!settings_.contains(key) || settings_[key].asString() != value) {
        settings_.set(std::string(key), std::string(value));
        unsaved_ = true;
    }
    // Called even without a change, so that any later set retries a write that failed.
    flush();
}

void SettingsStore::flush() {
    // `unsaved_` stays on when the write fails and is cleared only by a successful one.
    if (unsaved_) unsaved_ = !files::writeSafely(filePath(), writePlist(settings_));
}

}  // namespace dusk
