/*
 * Looks into the live world, the item manager and the save data for states that must not occur,
 * and answers the first fault it meets as text, or an empty string. The balance and item checks
 * only read, and they pass while there is no world or hero. The save checks go through the shared
 * GameDataManager and refresh its dictionary from the live game first. Games are compared as plist
 * text.
 */
#include "monkey/Checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/files/Plist.h"
#include "state/items/ExItem.h"
#include "state/items/ExItemManager.h"
#include "state/save/GameDataManager.h"
#include "state/save/SaveSlot.h"
#include "state/save/SlotKeys.h"
#include "world/GameObject.h"
#include "world/World.h"

namespace dusk::monkey {
namespace {

GameObject* hero() {
    World* world = World::get();
    return world ? world->hero.get() : nullptr;
}

/// The keys that only tell when the game was saved.
PlistDict withoutTimes(PlistDict game) {
    // Two saves of one unchanged game differ in these keys, so a comparison that kept them would
    // take the passing of time for a fault.
    game.erase(slotKey::lastPlayDate);
    game.erase(slotKey::lastPlayTime);
    return game;
}

}  // namespace

std::string checkBalances() {
    const GameObject* player = hero();
    if (!player) return {};
    for (const auto& [currency, name] : {std::pair(Stat::gold, "gold"), std::pair(Stat::cash, "cash")}) {
        if (player->stat(currency) < 0) return fmt::format("the hero has {} {}", player->stat(currency), name);
    }
    return {};
}

std::string checkItems() {
    const GameObject* player = hero();
    if (!player) return {};
    const Inventory& inventory = player->inventory;
    const std::vector<ExItem*>& items = inventory.items();
    int emptyCells = 0;
    for (int cell = 0; cell < Inventory::cellCount; ++cell) {
        const ExItem* item = inventory.itemAt(cell);
        // Counted over the whole bag before the items are judged: an item without a place is
        // forgiven only when this stays 0.
        emptyCells += item == nullptr;
        if (item && !inventory.owns(item)) return fmt::format("cell {} holds an item that the hero does not own", cell);
    }
    for (const ExItem* item : inventory.equipment()) {
        if (item && !inventory.owns(item)) return fmt::format("the hero wears {}, which he does not own", item->name);
    }
    for (const ExItem* item : items) {
        if (std::ranges::count(items, item) != 1) return fmt::format("{} is owned twice", item->name);
        // The lookup must give this very object: if two owned items shared an id, at least one of
        // them would fail here.
        if (ExItemManager::get().find(item->id) != item) {
            return fmt::format("{} (id {}) is owned but not kept", item->name, item->id);
        }
        // Worn places and bag cells are added up, so an item that is worn and also lies in cell 3
        // counts 2 and is a fault.
        int places = static_cast<int>(std::ranges::count(inventory.equipment(), item));
        for (int cell = 0; cell < Inventory::cellCount; ++cell) places += inventory.itemAt(cell) == item;
        // A bag that is full may leave an item without a place.
        if (places > 1 || (places == 0 && emptyCells > 0)) {
            return fmt::format("{} (id {}) is in {} places", item->name, item->id, places);
        }
        const bool worn = inventory.wears(item);
        // The item's own record must agree with the inventory's. A negative position passes for a
        // worn item or one without a place, not for one in a cell.
        if (worn != (item->state == ExItem::State::worn) || (!worn && places == 1 && item->position < 0)) {
            return fmt::format("{} (id {}) is {} but marked {} at cell {}", item->name, item->id,
                               worn ? "worn" : "in the bag", static_cast<int>(item->state), item->position);
        }
    }
    return {};
}

std::string checkNoStrayItems() {
    const GameObject* player = hero();
    if (!player) return {};
    for (const auto& [id, item] : ExItemManager::get().items()) {
        if (!player->inventory.owns(&item)) return fmt::format("{} (id {}) is kept but owned by nobody", item.name, id);
    }
    return {};
}

std::string savedGame() {
    GameDataManager& saves = *GameDataManager::sharedManager();
    saves.saveGameToDict();
    return writePlist(withoutTimes(saves.getGameDictionary()));
}

std::string checkSaveFile() {
    GameDataManager& saves = *GameDataManager::sharedManager();
    if (!saves.saveGameDataXML()) return {};
    const std::string written = writePlist(withoutTimes(saves.getGameDictionary()));
    // Read into a slot object of its own, so that the comparison works on what the file holds and
    // not on the dictionary just written.
    SaveSlot copy(saves.getSlotIdx());
    copy.load();
    const std::string read = writePlist(withoutTimes(copy.dictionary()));
    return read == written ? std::string() : "the save file reads back otherwise:\n" + differences(written, read);
}

std::string differences(const std::string& before, const std::string& after) {
    const auto lines = [](const std::string& text) {
        std::vector<std::string> all;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) all.push_back(line);
        return all;
    };
    const std::vector<std::string> a = lines(before);
    const std::vector<std::string> b = lines(after);
    std::string text;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 12; ++i) {
        const std::string lineA = i < a.size() ? a[i] : "";
        const std::string lineB = i < b.size() ? b[i] : "";
        if (lineA == lineB) continue;
        text += fmt::format("  line {}: \"{}\" became \"{}\"\n", i + 1, lineA, lineB);
        ++shown;
    }
    return text;
}

}  // namespace dusk::monkey
