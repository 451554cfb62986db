// The shop: prices, and what a tap on a product does.

#include <algorithm>
#include <cmath>

#include "data/items/ItemGroup.h"
#include "data/shop/Packs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/scene/StatusScene.h"
#include "hub/shop/BuyItemLayer.h"
#include "hub/shop/ShopLayer.h"
#include "platform/QuorvelManager.h"
#include "popup/CloseLayer.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"

namespace dusk {
namespace {

using Currency = ShopSlotMenuItem::BUY_TYPE;

constexpr int levelsPerPriceStep = 5;
constexpr double firstPrice = 100;
constexpr double priceGrowth = 40.495869f;
/// A price in cash is this many times lower than the base price, and one in gold as many times higher.
constexpr double currencyFactor = 10;

// One more than the ten that the cash offer charges for.
constexpr int bundleSize = 11;
// Heroes below this level draw from this group too.
constexpr int lowestItemGroup = 5;
constexpr int itemLevelSpread = 2;

GameObject& hero() {
    return *World::get()->hero;
}

double roundToTwoDigits(double value) {
    // The unit grows until fewer than three digits stand before it. For 262 it is 10, and 26.2
    // rounds to 26, giving 260; 1437 becomes 1400.
    double unit = 1;
    while (value >= 100 * unit) unit *= 10;
    return unit * std::floor(value / unit + 0.5);
}

int drawItemLevel(const ItemGroup& group) {
    // Gives a step from 0 to 4, so group 7 yields levels 5 to 9. The two ends come up half as
    // often as the steps between them, because rounding leaves them half the range.
    const int step = toInt(random::unit() * 2 * itemLevelSpread + 0.5f);
    return std::clamp(group.groupNumber + step - itemLevelSpread, 1, ItemGroup::maxLevel);
}

}  // namespace

int ShopLayer::getItemPrice(float level, bool cash) {
    // Five levels share a price, and levels 1 to 5 are step 0. Level 12 is step 2: 100 + 40.5 * 4
    // gives 262, rounded to 260, which makes 26 cash or 2600 gold.
    const double step = std::ceil(level / levelsPerPriceStep) - 1;
    const double base = roundToTwoDigits(toInt(firstPrice + priceGrowth * step * step + 0.5));
    return toInt(cash ? base / currencyFactor : base * currencyFactor);
}

bool ShopLayer::checkCanPurchase(Currency currency, int price) {
    // Real money cannot be checked here, so cash packs never come this way.
    if (currency == Currency::none) return false;
    return hero().stat(currency == Currency::cash ? Stat::cash : Stat::gold) >= static_cast<float>(price);
}

bool ShopLayer::checkPrice(const ShopSlotMenuItem& slot) {
    if (checkCanPurchase(slot.getCurrency(), slot.getPrice())) return true;

    warn(slot.getCurrency() == Currency::cash ? "g_shop_need_cash_alert" : "g_shop_need_gold_alert");
    return false;
}

void ShopLayer::clickPurchaseSlot(const ShopSlotMenuItem& slot) {
    // The open tab decides, not the slot. That holds because selectSlot is reached only from slots
    // in the menu, which are those of `tab_`.
    switch (tab_) {
        case Tab::cash: return requestCashPack(slot);
        case Tab::gold: return buyGoldPack(slot);
        case Tab::items: return buyRandomItems(slot);
    }
}

void ShopLayer::requestCashPack(const ShopSlotMenuItem& slot) {
    GameDataManager* saves = GameDataManager::sharedManager();
    // One store purchase at a time: further taps do nothing until the flag is raised again.
    if (!saves->purchaseIdle) return;

    const int sku = slot.getIndex() - 1;
    saves->purchaseIdle = false;
    saves->pushCashData(sku);
    // The game may be closed while the store is in front.
    saves->saveGameDataXML();
    // No cash is added here. The call comes after the save, so the request is already on record
    // when the store takes over.
    QuorvelManager::getInstance()->CallBuyPackage(sku);
    commitPurchase();
}

void ShopLayer::buyGoldPack(const ShopSlotMenuItem& slot) {
    if (!checkPrice(slot)) return;

    // Payment and gold are both booked before the one save, so no save holds only half of the
    // trade.
    hero().calcCash(-slot.getPrice());
    hero().addStatValue(Stat::gold, ValuesType::base, static_cast<float>(packs::goldIn(slot.getIndex() - 1)));
    commitPurchase();
}

void ShopLayer::buyRandomItems(const ShopSlotMenuItem& slot) {
    if (warning_->isVisible() || boughtItems_->isVisible() || !checkPrice(slot)) return;

    const bool forCash = slot.getCurrency() == Currency::cash;
    const int ordered = forCash ? bundleSize : 1;
    // Room for the whole order is required before the first draw, so a bundle needs space for all
    // 11.
    if (hero().checkInventoryFull(ordered)) return warn("g_shop_need_inven_alert");

    boughtItems_->resetBuyItemVector();
    int delivered = 0;
    for (int i = 0; i < ordered; ++i) delivered += purchaseRandomItem() ? 1 : 0;
    // Nothing was drawn, so nothing is charged and the popup stays closed.
    if (delivered == 0) return;

    // Only delivered items are paid for. With 10 of 11 at a price of 260 this is 2600 / 11 = 236;
    // dividing first would lose more to rounding, 23 * 10 = 230.
    const int price = slot.getPrice() * delivered / ordered;
    forCash ? hero().calcCash(-price) : hero().calcGold(-price);
    playSound("ui_purchase");
    if (hub_) hub_->getItemsPage()->spriteRefresh();
    commitPurchase();

    // The layout depends on how many pictures there are, so it waits for the last draw.
    boughtItems_->setItemPosition();
    toggleBuyItemLayer();
}

bool ShopLayer::purchaseRandomItem() {
    // A missing group, a group without an item and a hero who receives nothing all end in the same
    // failure below, and the caller leaves that item out of the price.
    const ItemGroup* group = ItemGroup::cashBoxGroup[std::max(toInt(hero().stat(Stat::level)), lowestItemGroup)];
    const Item* definition = group ? group->getProbItem() : nullptr;
    int soldGold = 0;
    const ExItem* item = definition ? hero().getItem(definition, drawItemLevel(*group), soldGold) : nullptr;
    if (!item) {
        logInfo("random item drop fail.");
        return false;
    }
    boughtItems_->pushItem(*item);
    return true;
}

void ShopLayer::purchaseCash(int index) {
    hero().calcCash(packs::cashIn(index));
    commitPurchase();
}

void ShopLayer::commitPurchase() {
    // Callers change the hero first, so that the save and the display both have the new amounts.
    GameDataManager::sharedManager()->saveGameDataXML();
    refreshMoney();
}

}  // namespace dusk
