#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "state/save/PurchaseLedger.h"
#include "state/save/SaveSlot.h"

namespace dusk {

/// The one owner of what outlasts a run: the three save slots, the slot choice and volumes, the exchange with the
/// cloud and the purchases in flight. Whoever changes the player's state calls `saveGameDataXML` afterwards.
///
/// No failure loses what was saved before. A write that fails is logged, leaves the old file whole, sends nothing to
/// the cloud and is tried again with the next save. A slot number outside 0 to 2 stands for the current slot.
class GameDataManager {
public:
    static constexpr int slotCount = 3;
    static constexpr int currentSlot = -1;

    /// What the hub marks as new on its tabs. The hub clears them.
    struct NewMarks {
        bool firstEntry = false;  ///< The player went on from a dungeon floor.
        bool item = false;
        bool companion = false;
        bool spell = false;
    };

    /// The first call loads the settings, the slots and the achievement counters, and registers with the bridge.
    static GameDataManager* sharedManager();

    // Settings.

    int getSlotIdx() const { return slotIndex_; }
    /// Makes a slot the current one and stores the choice. The live game stays as it is.
    void selectSlot(int slot);
    /// Stores the slot choice and the volumes.
    void saveGameInfoXML() const;
    /// Puts the writable folder's path before the name of one of the player's files.
    static void getWritableFileFullpath(std::string& name);

    // Slots.

    /// Whether the slot holds a game.
    bool isMade(int slot = currentSlot) const { return slotAt(slot).isMade(); }
    /// The slot as last saved or loaded; its keys are in `SlotKeys.h`.
    const PlistDict& getGameDictionary(int slot = currentSlot) const { return slotAt(slot).dictionary(); }
    /// A missing key reads as 0, "" or false, and as null for an array.
    int getGameDictionaryIntValue(std::string_view key, int slot = currentSlot) const;
    std::string getGameDictionaryStringValue(std::string_view key, int slot = currentSlot) const;
    bool getGameDictionaryBoolValue(std::string_view key, int slot = currentSlot) const;
    const PlistArray* getGameDictionaryArray(std::string_view key, int slot = currentSlot) const;

    /// Saves the live game into the current slot. False when the file could not be written.
    bool saveGameDataXML();
    /// Copies the live game into a slot, in memory only.
    void saveGameToDict(int slot = currentSlot);
    /// Writes a slot that holds a game, and sends the cloud text. False when nothing was written.
    bool saveDictToFile(int slot = currentSlot);
    void loadFileToDict(int slot = currentSlot) { slotAt(slot).load(); }
    /// Makes a slot the live game. One that holds no game gives a new one, with a new hero object.
    void loadDictToGame(int slot = currentSlot);

    void deleteDictAndFile(int slot);
    /// Forgets a slot's tutorials, controls and achievement counters, and makes it the current one in memory.
    /// Does nothing for a number that is no slot.
    void deleteSystem(int slot);

    // The cloud save.

    /// The slot files and the JSON store as one text.
    std::string saveGameDataStorage() const;
    /// Parks a received cloud save until `checkHaveStorageData`. False when it is malformed or cannot be kept.
    bool loadGameDataStorage(const std::string& text);
    /// Applies a parked cloud save, unless it is older than the local one. True when one was waiting.
    static bool checkHaveStorageData();

    // Purchases. A product index is the `sku` that goes to the store.

    /// Records a purchase for the current slot; call it before the request is sent.
    void pushCashData(int sku) { ledger_.begin(slotIndex_, sku); }
    /// The store's answers. Each ends the wait for it.
    void usePurchaseCash(int sku, const std::string& orderId);
    void failPurchaseCash();
    void pendingPurchase(const std::string& orderId);
    void failConsumeCash() { purchaseIdle = true; }

    /// All but `firstEntry`.
    void clearNewMarks() { newMarks = {.firstEntry = newMarks.firstEntry}; }

    float musicVolume = 1;
    float effectVolume = 1;
    bool purchaseIdle = true;  ///< The shop clears it when it sends a purchase, and starts none until it is set again.
    NewMarks newMarks;
    /// Runs after a purchase has reached the live hero. The hub sets it, and empties it when it goes.
    std::function<void()> refreshCallback;
    /// Whether the hub or a battle is showing; see `connectRules`.
    static inline std::function<bool()> heroIsInPlay;

private:
    static constexpr int noSlot = -1;

    static bool isSlot(int slot) { return slot >= 0 && slot < slotCount; }
    int resolve(int slot) const { return isSlot(slot) ? slot : slotIndex_; }
    SaveSlot& slotAt(int slot) { return slots_[resolve(slot)]; }
    const SaveSlot& slotAt(int slot) const { return slots_[resolve(slot)]; }

    void init();
    void loadGameData();
    /// Writes the slots whose files lag behind; false when one still does.
    bool writeUnsavedSlots();
    /// Raises the count of saves, by which a cloud save from before is known to be older.
    static void countSave();

    /// False when the parked text is still needed, because not all of it has reached the disk.
    bool convertStorageToData(std::string_view text);
    /// Takes over the store and the slots, in memory. False, and nothing changes, for a malformed or older save.
    bool loadStorageToDict(std::string_view text);

    /// False when the cash has not reached the disk.
    bool takePurchase(int slot, int sku);

    std::array<SaveSlot, slotCount> slots_{SaveSlot(0), SaveSlot(1), SaveSlot(2)};
    int slotIndex_ = 0;
    int liveSlot_ = noSlot;   ///< The slot that the live game came from or last went to.
    int cashOwedToHero_ = 0;  ///< Credited to the live slot's file while the hero was not in play.
    PurchaseLedger ledger_;
};

}  // namespace dusk
