#pragma once

#include <map>
#include <string>
#include <vector>

#include "hub/shop/ShopSlotMenuItem.h"
#include "popup/PopUpLayer.h"

namespace dusk {

class BuyItemLayer;
class CloseLayer;
class StatusScene;
class TabMenuItem;

/// The shop: cash for real money, gold for cash, and random items for either.
///
/// A purchase changes the hero at once and is saved; one that he cannot pay or carry shows a warning and takes
/// nothing. Cash packs are only requested here: the save manager credits them when the store answers.
class ShopLayer : public PopUpLayer {
public:
    enum class Tab { gold = 0, items = 1, cash = 4 };

    /// Without a hub, in battle, it sells no items and shows the hero's money in place of that tab.
    /// It opens on the cash tab, and does not show its caption.
    static ShopLayer* create(const std::string& caption, StatusScene* hub, Handler onClose);
    bool initWithCaption(const std::string& caption, StatusScene* hub, Handler onClose);

    /// A tab that this shop lacks is ignored.
    void selectTab(Tab tab);
    Tab getTab() const { return tab_; }
    /// For the back key: closes the warning or the bought items. False when neither is open.
    bool closeSubLayer();

    bool setAnimateVisible(bool visible, Handler onHidden = {}) override;
    void update(float dt) override;

    static bool checkCanPurchase(ShopSlotMenuItem::BUY_TYPE currency, int price);
    /// What one random item costs a hero of that level, in cash or in gold.
    static int getItemPrice(float level, bool cash);
    /// Grants the cash of a pack, counted from 0, without asking the store.
    void purchaseCash(int index);

protected:
    void makePanel() override { setPanel("shop_popup_new.png"); }

private:
    using Slots = std::vector<RefPtr<ShopSlotMenuItem>>;

    // ShopLayer.cpp
    void addTab(Tab tab, const char* textId, float x);
    void addCounters();
    ShopSlotMenuItem* addSlot(Tab tab, const InAppData& product, const std::string& priceText,
                              const std::string& pictureStem);
    void addPacks();
    void addRandomItems();
    void addSubLayers();
    const Slots& findShopSlotArray(Tab tab) { return slots_[tab]; }
    void changeTabPage(Tab tab);
    void selectSlot(ShopSlotMenuItem* slot);
    void refreshCashGoldLabel();
    void refreshMoney();
    void warn(const char* textId);
    void toggleSubLayer(PopUpLayer* subLayer);
    void togglePurchaseWarning();
    void toggleBuyItemLayer();

    // ShopPurchases.cpp
    void clickPurchaseSlot(const ShopSlotMenuItem& slot);
    /// Warns when the hero cannot pay.
    bool checkPrice(const ShopSlotMenuItem& slot);
    void requestCashPack(const ShopSlotMenuItem& slot);
    void buyGoldPack(const ShopSlotMenuItem& slot);
    void buyRandomItems(const ShopSlotMenuItem& slot);
    /// False when the draw gave nothing.
    bool purchaseRandomItem();
    void commitPurchase();

    StatusScene* hub_ = nullptr;
    Tab tab_ = Tab::cash;
    std::vector<RefPtr<TabMenuItem>> tabs_;
    std::map<Tab, Slots> slots_;  ///< Only the current tab's are in the menu.
    RefPtr<Sprite> randomPicture_;
    RefPtr<OutLineLabel> explanation_;
    RefPtr<CloseLayer> warning_;
    RefPtr<BuyItemLayer> boughtItems_;
    RefPtr<OutLineLabel> cashLabel_;
    RefPtr<OutLineLabel> goldLabel_;
};

}  // namespace dusk
