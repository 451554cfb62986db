// The exchange with the cloud save.

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "framework/settings/JsonStorage.h"
#include "platform/QuorvelManager.h"
#include "state/save/GameDataManager.h"
#include "state/save/StorageData.h"

namespace dusk {
namespace {

/// Ample for the markers, the JSON store and the counters that the bridge appends, so that the text is allocated once.
constexpr std::size_t roomBesideSlots = std::size_t{32} * 1024;

std::string parkedSavePath() {
    std::string path = "tempSave";
    GameDataManager::getWritableFileFullpath(path);
    return path;
}

}  // namespace

std::string GameDataManager::saveGameDataStorage() const {
    std::size_t size = roomBesideSlots;
    for (const SaveSlot& slot : slots_) size += slot.fileText().size();

    std::string text;
    text.reserve(size);
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::string& slotText = slots_[slot].fileText();
        if (!slotText.empty()) text.append(slotText).append(StorageData::marker(slot));
    }
    text += JsonStorage::getInstance()->getJsonString();
    return text;
}

bool GameDataManager::loadGameDataStorage(const std::string& text) {
    if (StorageData::parse(text)) return files::writeSafely(parkedSavePath(), text);

    logError("Rejected a malformed cloud save");
    return false;
}

bool GameDataManager::checkHaveStorageData() {
    const std::string path = parkedSavePath();
    const std::optional<std::string> text = files::read(path);
    if (!text) return false;

    if (sharedManager()->convertStorageToData(*text) && !files::remove(path)) logError("{} 파일 삭제 실패", path);
    return true;
}

bool GameDataManager::convertStorageToData(std::string_view text) {
    if (!loadStorageToDict(text)) return true;
    loadDictToGame();

    // Everything is on disk before the cloud hears of it, so that it is never sent a mix of the two saves.
    JsonStorage* store = JsonStorage::getInstance();
    const bool slotsWritten = writeUnsavedSlots();
    if (!store->SaveJson() || !slotsWritten) {
        // A save that counts 0 is always accepted: kept for another try, it would later undo newer progress.
        return store->getInteger(StorageData::saveCountKey) == 0;
    }

    for (const SaveSlot& slot : slots_) {
        if (slot.isMade()) QuorvelManager::getInstance()->SaveStorage();
    }
    return true;
}

bool GameDataManager::loadStorageToDict(std::string_view text) {
    std::optional<StorageData> save = StorageData::parse(text);
    if (!save) return false;

    JsonStorage* store = JsonStorage::getInstance();
    const int localCount = store->getInteger(StorageData::saveCountKey);
    if (save->saveCount != 0 && save->saveCount < localCount) return false;

    store->setRoot(std::move(save->store));
    for (int slot = 0; slot < slotCount; ++slot) {
        if (save->slots[slot]) slots_[slot].setDictionary(std::move(*save->slots[slot]));
    }
    return true;
}

}  // namespace dusk
