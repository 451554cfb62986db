// The shop: its tabs, products and sub-popups.

#include "hub/shop/ShopLayer.h"

#include <fmt/core.h>

#include "data/shop/Packs.h"
#include "data/text/GlobalString.h"
#include "engine/core/Saturate.h"
#include "hub/scene/StatusScene.h"
#include "hub/scene/TabMenuItem.h"
#include "hub/shop/BuyItemLayer.h"
#include "platform/QuorvelManager.h"
#include "popup/CloseLayer.h"
#include "world/World.h"

namespace dusk {
namespace {

using Catalogue = InAppPurchaseManager;
using Currency = ShopSlotMenuItem::BUY_TYPE;

constexpr int menuZ = 1;
constexpr int tabZ = 100;
constexpr int captionZ = 100;
constexpr int subLayerZ = 1000;

constexpr float closeY = 476;
constexpr float tabY = 526;
constexpr float cashTabX = 206.976f;
constexpr float goldTabX = 388.608f;
constexpr float itemsTabX = 570.24f;
constexpr Vec2 tabCaptionFromCenter{0, -14};
// The counters stand where the third tab would be; a shop has one or the other.
constexpr float countersX = 615.648f;
constexpr float counterPitch = 1.2f;  ///< in widths of the first counter
constexpr LabelStyle counterStyle{.size = 24, .box = {105.6f, 0}, .fit = {0, 36}};
constexpr LabelStyle offerNameStyle{.size = 18, .box = {105.6f, 0}, .fit = {0, 30}};
constexpr LabelStyle explanationStyle{.size = 20, .box = {472.4f, 0}, .fit = {0, 62}};
constexpr float warningSize = 28;

// One button of the items tab. `paidItems` is how many single prices it costs, which is not always
// how many items it gives: the cash offer charges 10 and orders 11.
struct RandomOffer {
    int productNumber;
    const char* pictureStem;
    float widthShare;
    Currency currency;
    int paidItems;
};

constexpr RandomOffer randomOffers[] = {
    {1, "shop_bt_gold_random1", 0.25f, Currency::gold, 1},
    {2, "shop_bt_random11", 0.75f, Currency::cash, 10},
};

/// Three rows of two.
Vec2 packPosition(const Node& panel, int pack) {
    // Even packs go left and odd ones right. Pack 3 is in row 3 / 2 = 1, so it sits at (0.7, 0.73
    // - 0.265) = (0.7, 0.465).
    return panel.pointAt(pack % 2 == 0 ? 0.305f : 0.7f, 0.73f - 0.265f * static_cast<float>(pack / 2));
}

float heroStat(Stat::Att stat) {
    return World::get()->hero->stat(stat);
}

}  // namespace

ShopLayer* ShopLayer::create(const std::string& caption, StatusScene* hub, Handler onClose) {
    auto* shop = makeAutoreleased<ShopLayer>();
    // Null when the base popup cannot be set up.
    return shop->initWithCaption(caption, hub, std::move(onClose)) ? shop : nullptr;
}

bool ShopLayer::initWithCaption(const std::string& /*caption*/, StatusScene* hub, Handler onClose) {
    if (!initWithTarget(std::move(onClose))) return false;
    // Must be set before the tabs are built, since it decides between the items tab and the
    // counters.
    hub_ = hub;

    makeMenu(menuZ);
    addButton(menu_, " ", captionSize, ButtonPictures::pair("button_rect_close"), {0.92f * panel_->getWidth(), closeY},
              [this] { closeInvoke(); });
    addTab(Tab::cash, "g_shop_tab_cash", cashTabX);
    addTab(Tab::gold, "g_shop_tab_gold", goldTabX);
    addPacks();
    if (hub_) {
        addTab(Tab::items, "g_shop_tab_items", itemsTabX);
        addRandomItems();
    } else {
        addCounters();
    }
    addSubLayers();
    // The slots were only stored so far; this puts the first page into the menu.
    changeTabPage(Tab::cash);
    return true;
}

void ShopLayer::addTab(Tab tab, const char* textId, float x) {
    // The enum value travels with the button, and changeTabPage finds the button to light by it.
    // The values have gaps, so a position in `tabs_` would not do.
    auto* button = TabMenuItem::create(
        localized(textId), [this, tab] { selectTab(tab); }, static_cast<int>(tab), TabMenuItem::Style::lowCaption);
    button->getLabel()->setPosition(button->getCenter() + tabCaptionFromCenter);
    tabs_.emplace_back(place(menu_, button, {x, tabY}, tabZ));
}

void ShopLayer::addCounters() {
    Sprite* cash = addOpacitySprite(panel_, "ruby_icon_frame.png", {countersX, tabY});
    Sprite* gold = addOpacitySprite(panel_, "gold_icon_frame.png", {countersX + counterPitch * cash->getWidth(), tabY});
    cashLabel_ = addLabel(cash, "", cash->pointAt(0.6f, 0.55f), counterStyle);
    goldLabel_ = addLabel(gold, "", gold->pointAt(0.6f, 0.55f), counterStyle);
    // Only a shop with counters needs update(); in the hub the labels do not exist.
    scheduleUpdate();
}

ShopSlotMenuItem* ShopLayer::addSlot(Tab tab, const InAppData& product, const std::string& priceText,
                                     const std::string& pictureStem) {
    // Asking the map for the tab creates its list on first use. The index is taken before the slot
    // is added, so the first slot gets 1. Purchases turn it back into a pack number by subtracting
    // 1, so packs must be added in their own order.
    Slots& slots = slots_[tab];
    const auto select = [this](Node* sender) { selectSlot(static_cast<ShopSlotMenuItem*>(sender)); };
    return slots.emplace_back(ShopSlotMenuItem::create(static_cast<int>(slots.size()) + 1, select, product, priceText,
                                                       ButtonPictures::pair(pictureStem)));
}

// A cash pack gets no setPrice, so its currency stays `none`: the store takes the payment and the
// text on it is only for show. When the store has given fewer prices than there are packs, the
// rest read "null".
void ShopLayer::addPacks() {
    const std::vector<std::string> storePrices = QuorvelManager::getInstance()->getPriceDivide();
    for (int pack = 0; pack < packs::count; ++pack) {
        const int number = pack + 1;
        auto* cash =
            addSlot(Tab::cash, Catalogue::product(Catalogue::cashPacks, number),
                    pack < std::ssize(storePrices) ? storePrices[pack] : "null", fmt::format("shop_bt_ruby{}", number));
        cash->setPosition(packPosition(*panel_, pack));

        const InAppData& product = Catalogue::product(Catalogue::goldPacks, number);
        auto* gold = addSlot(Tab::gold, product, std::to_string(product.price), fmt::format("shop_bt_gold{}", number));
        gold->setPrice(Currency::cash, product.price);
        gold->setPosition(packPosition(*panel_, pack));
    }
}

void ShopLayer::addRandomItems() {
    for (const RandomOffer& offer : randomOffers) {
        const InAppData& product = Catalogue::product(Catalogue::randomItems, offer.productNumber);
        // The price is fixed here from the hero's level and is not worked out again while this
        // shop exists. At level 12 one item costs 26 cash or 2600 gold, so the two offers cost
        // 2600 gold and 260 cash.
        const int price = offer.paidItems * getItemPrice(heroStat(Stat::level), offer.currency == Currency::cash);
        auto* slot = addSlot(Tab::items, product, std::to_string(price), offer.pictureStem);
        slot->setPrice(offer.currency, price);
        slot->setPosition(panel_->pointAt(offer.widthShare, 0.2f));
        // Moves the price down from where the slot put it, to make room for the offer's name
        // above.
        slot->getTextLabel()->setPosition(slot->pointAt(0.67f, 0.4f));
        addLabel(slot, localized(product.nameId), slot->pointAt(0.7f, 0.7f), offerNameStyle, captionZ);
    }
    randomPicture_ = addOpacitySprite(panel_, "shop_random_item.png", panel_->pointAt(0.5f, 0.4f));
    explanation_ = addLabel(panel_, localized("g_shop_item_explain"), panel_->pointAt(0.5f, 0.8f), explanationStyle);
}

void ShopLayer::addSubLayers() {
    // Both popups are made once and reused. Their own close handlers come back through the
    // toggles, so that the shop's menu is switched on again. The text set here is replaced by
    // warn() before each showing.
    warning_ = addHidden(this, CloseLayer::create([this] { togglePurchaseWarning(); }), subLayerZ);
    warning_->setContents(localized("g_shop_need_inven_alert"), warningSize);
    warning_->getTextLabel()->setColor(colors::title);
    boughtItems_ = addHidden(this, BuyItemLayer::create([this] { toggleBuyItemLayer(); }), subLayerZ);
}

void ShopLayer::selectTab(Tab tab) {
    // An empty list means that the shop never added this tab, as with items in battle.
    if (findShopSlotArray(tab).empty()) return;

    playSound("ui_select_tab");
    changeTabPage(tab);
}

void ShopLayer::changeTabPage(Tab tab) {
    // The old page has to go before `tab_` changes, because the list is looked up by it. `slots_`
    // still holds the slots, so leaving the menu does not destroy them. On the first call they
    // have no parent yet.
    for (const auto& slot : findShopSlotArray(tab_)) slot->removeFromParent(false);
    tab_ = tab;
    for (const auto& slot : findShopSlotArray(tab_)) menu_->addChild(slot);

    for (const auto& button : tabs_) {
        button->setSelectedIndex(button->getValue() == static_cast<int>(tab) ? TabMenuItem::on : TabMenuItem::off);
    }
    // Without a hub addRandomItems never ran, so neither the picture nor the explanation exists.
    if (!randomPicture_) return;
    randomPicture_->setVisible(tab == Tab::items);
    explanation_->setVisible(tab == Tab::items);
}

void ShopLayer::selectSlot(ShopSlotMenuItem* slot) {
    // Each slot of the page is set, so exactly one stays chosen, also when it is tapped again. The
    // other tabs keep their own choice.
    for (const auto& each : findShopSlotArray(tab_)) each->setChosen(each.get() == slot);
    playSound("ui_push_button");
    // The tap goes straight to the purchase, without a question in between.
    clickPurchaseSlot(*slot);
}

bool ShopLayer::setAnimateVisible(bool visible, Handler onHidden) {
    // While the shop is hidden update() skips the counters, so they may be out of date.
    if (visible) refreshCashGoldLabel();
    return PopUpLayer::setAnimateVisible(visible, std::move(onHidden));
}

void ShopLayer::update(float) {
    // The store credits a cash pack whenever it likes, and in battle no hub is there to hear of it.
    if (isVisible()) refreshCashGoldLabel();
}

void ShopLayer::refreshCashGoldLabel() {
    // Both counters are made together, so testing one covers the other.
    if (!cashLabel_) return;
    cashLabel_->setString(std::to_string(toInt(heroStat(Stat::cash))));
    goldLabel_->setString(std::to_string(toInt(heroStat(Stat::gold))));
}

void ShopLayer::refreshMoney() {
    // In the hub the hub's own display shows the money; in battle the counters do.
    hub_ ? hub_->refreshGoldStuffs() : refreshCashGoldLabel();
}

void ShopLayer::warn(const char* textId) {
    // A second warning is dropped: toggling now would close the one on screen.
    if (warning_->isVisible()) return;
    warning_->getTextLabel()->setString(localized(textId));
    togglePurchaseWarning();
}

void ShopLayer::toggleSubLayer(PopUpLayer* subLayer) {
    // The same call opens and closes, depending on what is visible. The shop's menu is off while a
    // popup lies over it, and it is switched only if the popup accepted the change; otherwise the
    // two would get out of step.
    const bool opening = !subLayer->isVisible();
    if (subLayer->setAnimateVisible(opening)) setLayerMenu(!opening);
}

void ShopLayer::togglePurchaseWarning() {
    toggleSubLayer(warning_);
}

void ShopLayer::toggleBuyItemLayer() {
    toggleSubLayer(boughtItems_);
}

bool ShopLayer::closeSubLayer() {
    // At most one popup is closed per call. The result is true even if the popup refuses to toggle
    // just then, so the back key is still used up.
    for (PopUpLayer* subLayer : std::initializer_list<PopUpLayer*>{warning_, boughtItems_}) {
        if (!subLayer->isVisible()) continue;
        toggleSubLayer(subLayer);
        return true;
    }
    return false;
}

}  // namespace dusk
