#pragma once

#include <json/value.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/Plist.h"
#include "state/save/GameDataManager.h"

namespace dusk {

/// The save manager's share of the cloud text: the plain text of each slot that has a file, followed by "&|" and the
/// slot's digit, and then the JSON store. The bridge adds the achievement counters.
struct StorageData {
    /// The JSON store's count of saves, which tells which of two saves is the newer.
    static constexpr const char* saveCountKey = "savecount";

    /// What follows a slot's text.
    static std::string marker(int slot) { return "&|" + std::to_string(slot); }
    /// Nothing when any part of the text is malformed.
    static std::optional<StorageData> parse(std::string_view text);

    std::array<std::optional<PlistDict>, GameDataManager::slotCount> slots;
    Json::Value store;
    int saveCount = 0;
};

}  // namespace dusk
