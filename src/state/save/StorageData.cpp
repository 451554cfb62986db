/*
 * Splits the cloud text into its save slots and the JSON store behind them. Each marker found is
 * cut off together with the text before it, so the rest begins with the next slot.
 */
#include "state/save/StorageData.h"

#include "framework/settings/JsonText.h"

namespace dusk {

std::optional<StorageData> StorageData::parse(std::string_view text) {
    StorageData save;
    for (int slot = 0; slot < GameDataManager::slotCount; ++slot) {
        const std::size_t end = text.find(marker(slot));
        // No marker means no file for this slot, so the text stays whole for the next.
        if (end == text.npos) continue;

        const std::string_view slotText = text.substr(0, end);
        text.remove_prefix(end + marker(slot).size());
        if (slotText.empty()) continue;

        // Where a marker is damaged, two slots run together, and the first would be taken for the second.
        const bool single = slotText.find("<plist") == slotText.rfind("<plist");
        if (single) save.slots[slot] = SaveSlot::parse(slotText);
        if (!save.slots[slot]) return std::nullopt;
    }

    std::optional<Json::Value> store = parseJson(text);
    if (!store || !store->isObject()) return std::nullopt;

    // A missing count is null, which reads as 0.
    const Json::Value count = store->get(saveCountKey, {});
    if (!count.isNull() && !count.isInt()) return std::nullopt;

    save.store = std::move(*store);
    save.saveCount = count.asInt();
    return save;
}

}  // namespace dusk
