// The store's answers, and crediting what was paid for.

#include "data/shop/Packs.h"
#include "engine/core/Saturate.h"
#include "state/save/GameDataManager.h"
#include "state/save/SlotKeys.h"
#include "world/World.h"

namespace dusk {

void GameDataManager::usePurchaseCash(int sku, const std::string& orderId) {
    purchaseIdle = true;

    // It leaves the ledger only once its cash is on disk, so the store's next answer can make up for a crash between.
    const std::optional<BuyStruct> purchase = ledger_.find(sku, orderId);
    if (purchase && takePurchase(purchase->slot, purchase->sku)) ledger_.settle(sku, orderId);
}

void GameDataManager::failPurchaseCash() {
    purchaseIdle = true;
    ledger_.cancelLatest();
}

void GameDataManager::pendingPurchase(const std::string& orderId) {
    purchaseIdle = true;
    ledger_.markLatestPending(orderId);
}

bool GameDataManager::takePurchase(int slot, int sku) {
    const int amount = packs::cashIn(sku);

    GameObject* hero = World::get()->hero;
    if (hero && slot == slotIndex_ && heroIsInPlay && heroIsInPlay()) {
        hero->calcCash(amount);
        const bool saved = saveGameDataXML();
        if (refreshCallback) refreshCallback();
        return saved;
    }

    if (!isMade(slot)) return true;

    // Counted as a save, so that a cloud save that is still waiting, and knows nothing of the credit, is older.
    countSave();
    PlistDict game = getGameDictionary(slot);
    game.set(slotKey::cash, std::to_string(toInt(static_cast<double>(game[slotKey::cash].asInt()) + amount)));
    slotAt(slot).setDictionary(std::move(game));
    // The slot may already be loaded, with the hub still fading in; its next save must not undo the credit.
    if (slot == liveSlot_) cashOwedToHero_ += amount;
    return saveDictToFile(slot);
}

}  // namespace dusk
