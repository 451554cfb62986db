// The settings and the slots.

#include "state/save/GameDataManager.h"

#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Saturate.h"
#include "engine/files/Files.h"
#include "framework/settings/JsonStorage.h"
#include "framework/settings/WyStandardUserDefaults.h"
#include "framework/settings/ZoUserDefault.h"
#include "platform/QuorvelManager.h"
#include "state/save/SlotFormat.h"
#include "state/save/StorageData.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr const char* slotIndexKey = "slotIndex";
// The names under which the volumes are stored. Under another music key loadGameData would find
// nothing, take the start for a first run and write the defaults over both volumes.
constexpr const char* musicVolumeKey = "VolumeBGM";
constexpr const char* effectVolumeKey = "VolumeSoundEffect";
constexpr float volumeNeverStored = -1;

/// The per-slot flags that a deleted slot forgets.
constexpr const char* perSlotFlags[] = {"plusPresentCheck",
                                        "1stageStartTuto",
                                        "2stageStartTuto",
                                        "5stageStartTuto",
                                        "6stageStartTuto",
                                        "kill3ZombieTuto",
                                        "darkEnergyTuto",
                                        "1stageEndTuto",
                                        "2stageEndTuto",
                                        "5stageEndTuto",
                                        "firstEquip",
                                        "firstHero",
                                        "firstHire",
                                        "firstTalent",
                                        "1stageStartTutoSecond",
                                        "itemReforge",
                                        "sellAll",
                                        "temp1stageStartTutoSecond",
                                        "temp2stageStartTuto",
                                        "2stageSecond",
                                        "temp3stageStartTuto",
                                        "6stageTutoSecond",
                                        "recoveryTuto",
                                        "upgradeTuto",
                                        "talentPointInfo",
                                        "corruptCrystalTuto",
                                        "1stageStartTutoClose",
                                        "3stageStartTuto",
                                        "firstTwinkle",
                                        "sawOpeningCutScene",
                                        "controllerType",
                                        "dungeonUnlock",
                                        "defenceUnlock",
                                        "firstDefence",
                                        "firstExpd"};

}  // namespace

GameDataManager* GameDataManager::sharedManager() {
    static Immortal<GameDataManager> manager;
    static bool initialised = false;
    // The flag is set before init runs, so a call to sharedManager from inside init gets the
    // manager as it is so far instead of starting init again.
    if (!std::exchange(initialised, true)) manager->init();
    return manager.get();
}

void GameDataManager::init() {
    loadGameData();
    Achieve::LoadAchieveJson();
    // Registered last, because the callbacks work on the slots and must find them loaded. They are
    // bound to this, so the manager has to outlive the bridge.
    QuorvelManager::getInstance()->setSaveCallbacks({
        .usePurchaseCash = std::bind_front(&GameDataManager::usePurchaseCash, this),
        .failPurchaseCash = std::bind_front(&GameDataManager::failPurchaseCash, this),
        .pendingPurchase = std::bind_front(&GameDataManager::pendingPurchase, this),
        .failConsumeCash = std::bind_front(&GameDataManager::failConsumeCash, this),
        .loadGameDataStorage = std::bind_front(&GameDataManager::loadGameDataStorage, this),
        .saveGameDataStorage = std::bind_front(&GameDataManager::saveGameDataStorage, this),
    });
}

void GameDataManager::loadGameData() {
    ZoUserDefault* settings = ZoUserDefault::sharedUserDefault();
    // A stored number outside 0 to 2 resolves to slotIndex_, which still has its initial 0 when
    // init gets here.
    slotIndex_ = resolve(settings->getIntegerForKey(slotIndexKey));

    // Compared with half the marker, -0.5, so that no exact float equality is needed. A missing
    // value reads as -1 and counts as a first run, while a stored volume of 0 is the player's
    // choice and is kept.
    const bool firstRun = settings->getFloatForKey(musicVolumeKey, volumeNeverStored) < volumeNeverStored / 2;
    if (firstRun) {
        settings->setFloatForKey(musicVolumeKey, musicVolume);
        settings->setFloatForKey(effectVolumeKey, effectVolume);
    } else {
        effectVolume = settings->getFloatForKey(effectVolumeKey);
        musicVolume = settings->getFloatForKey(musicVolumeKey);
    }

    for (int slot = 0; slot < slotCount; ++slot) loadFileToDict(slot);
}

void GameDataManager::selectSlot(int slot) {
    slotIndex_ = resolve(slot);
    saveGameInfoXML();
}

void GameDataManager::saveGameInfoXML() const {
    ZoUserDefault* settings = ZoUserDefault::sharedUserDefault();
    settings->setIntegerForKey(slotIndexKey, slotIndex_);
    settings->setFloatForKey(musicVolumeKey, musicVolume);
    settings->setFloatForKey(effectVolumeKey, effectVolume);
    settings->flush();
}

void GameDataManager::getWritableFileFullpath(std::string& name) {
    name = files::writablePath(name);
}

int GameDataManager::getGameDictionaryIntValue(std::string_view key, int slot) const {
    return getGameDictionary(slot)[key].asInt();
}

std::string GameDataManager::getGameDictionaryStringValue(std::string_view key, int slot) const {
    return getGameDictionary(slot)[key].asString();
}

bool GameDataManager::getGameDictionaryBoolValue(std::string_view key, int slot) const {
    return getGameDictionary(slot)[key].asBool();
}

// The pointer leads into the slot's own dictionary, so it must not be kept across a load, save or
// deletion of that slot.
const PlistArray* GameDataManager::getGameDictionaryArray(std::string_view key, int slot) const {
    const PlistValue& value = getGameDictionary(slot)[key];
    return value.isArray() ? &value.asArray() : nullptr;
}

bool GameDataManager::saveGameDataXML() {
    // Without a hero there is nothing to capture, so neither the save count nor the slot may
    // change.
    if (!World::get()->hero) return false;

    countSave();
    saveGameToDict();
    return saveDictToFile();
}

void GameDataManager::countSave() {
    JsonStorage* store = JsonStorage::getInstance();
    // Adding 1.0 makes the sum a double, so that a count at the int limit does not overflow before
    // toInt brings it back into range.
    store->setInteger(StorageData::saveCountKey, toInt(store->getInteger(StorageData::saveCountKey) + 1.0));
}

void GameDataManager::saveGameToDict(int slot) {
    GameObject* hero = World::get()->hero;
    if (!hero) return;

    // A credit that went only into the slot's dictionary reaches the hero before the capture
    // replaces that dictionary. With 50 on both sides and 100 bought, the slot holds 150 and the
    // hero 50; this brings the hero to 150. A save into another slot drops the debt, because the
    // credit stays in the old slot.
    if (resolve(slot) == liveSlot_) hero->calcCash(cashOwedToHero_);
    cashOwedToHero_ = 0;
    liveSlot_ = resolve(slot);
    slotAt(slot).setDictionary(slotFormat::capture());
}

// The result speaks for this slot alone. The cloud text covers all slots, so it is sent only when
// no other slot is still ahead of its file.
bool GameDataManager::saveDictToFile(int slot) {
    if (!slotAt(slot).write()) return false;

    if (writeUnsavedSlots()) QuorvelManager::getInstance()->SaveStorage();
    return true;
}

bool GameDataManager::writeUnsavedSlots() {
    bool allWritten = true;
    for (SaveSlot& slot : slots_) {
        // A failure does not end the loop, so that one blocked file does not keep the other slots
        // from being written.
        if (slot.isUnsaved() && !slot.write()) allWritten = false;
    }
    return allWritten;
}

void GameDataManager::loadDictToGame(int slot) {
    World* world = World::get();
    // The selected stage and the marks belong to the game that was live before; reloading the same
    // slot keeps them.
    if (resolve(slot) != liveSlot_) {
        world->selectedStage = nullptr;
        newMarks = {};
    }
    liveSlot_ = resolve(slot);
    // The slot's dictionary already contains the credit, so paying it to the restored hero at the
    // next save would count it twice.
    cashOwedToHero_ = 0;

    const PlistDict& game = getGameDictionary(slot);
    if (world->hero && slotFormat::isLoadable(game)) {
        slotFormat::restore(game);
    } else {
        world->createHeroAndSetDefaultSetting();
        world->selectedStageNumber = 0;
    }
}

void GameDataManager::deleteDictAndFile(int slot) {
    slotAt(slot).erase();
}

void GameDataManager::deleteSystem(int slot) {
    // Tested with isSlot and not resolved, because the fallback to the current slot would make a
    // wrong number wipe that slot's progress.
    if (!isSlot(slot)) return;

    slotIndex_ = slot;
    clearNewMarks();
    for (const char* flag : perSlotFlags) WyStandardUserDefaults::setBoolForKey(flag, false);
    WyStandardUserDefaults::setIntegerForKey("padPosType", 0);

    Achieve::removeSlotCounters(slot);
    Achieve::SaveAchieveJson();
}

}  // namespace dusk
