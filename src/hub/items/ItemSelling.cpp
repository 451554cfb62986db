// The items page: selling one item, or a whole page of the bag.

#include <algorithm>

#include "data/text/GlobalString.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/items/SellItemLayer.h"
#include "hub/scene/StatusScene.h"
#include "state/items/ExItem.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

constexpr float sellAllX = 0.54f;  ///< of the window
constexpr float sellAllY = 576;
constexpr float sellAllCaptionSize = 14;
constexpr float sellAllCaptionShare = 0.7f;  ///< of the button's width; a coin takes the rest
constexpr Color4 enabledOutline{70, 20, 20, 200};
constexpr Color4 disabledOutline{20, 20, 20, 200};

// Sums in 64 bits over one page's cells; empty cells add nothing. Page 1 starts at cell pageSize.
std::int64_t priceOfPage(const Inventory& inventory, int page) {
    std::int64_t gold = 0;
    for (int i = 0; i < Inventory::pageSize; ++i) {
        if (const ExItem* item = inventory.itemAt(page * Inventory::pageSize + i)) gold += item->price;
    }
    return gold;
}

}  // namespace

void ItemInvenNode::addSaleControls() {
    sellLayer_ = SellItemLayer::create(
        " ", [this] { sellItem(); }, [this] { toggleSellLayer(); });
    sellAllLayer_ = SellItemLayer::create(
        localized("g_sell_all_content"), [this] { sellAll(); }, [this] { toggleSellAllLayer(); });
    sellEquippedLayer_ = ConfirmLayer::create(
        localized("g_qSell_equipped"), [this] { sellItem(); }, [this] { toggleConfirmLayer(); });
    // The popups hang on the hub and not on this page, and stay hidden until they are toggled.
    addHidden(hub_, sellLayer_.get(), popupZ);
    addHidden(hub_, sellAllLayer_.get(), popupZ);
    addHidden(hub_, sellEquippedLayer_.get(), popupZ);

    const ButtonPictures pictures{"button_sell_all.png", "button_sell_all_on.png", "button_sell_all_disable.png"};
    sellAllButton_ = addButton(tooltipMenu_, localized("g_sell_all"), sellAllCaptionSize, pictures,
                               {winSize().width * sellAllX, sellAllY}, [this] { toggleSellAllLayer(); });
    OutLineLabel* caption = sellAllButton_->getLabel();
    caption->setPosition(sellAllButton_->pointAt(0.6f, 0.5f) - Vec2{1, 1});
    caption->fitInto({sellAllButton_->getWidth() * sellAllCaptionShare, 0});
}

void ItemInvenNode::refreshSellAllButton() {
    // Icons on other pages are hidden, so a visible one means the current page has something to
    // sell. This must run after changeInvenPage() has set the visibility.
    const bool anyItem = std::ranges::any_of(invenSprites_, [](const auto& icon) { return icon->isVisible(); });
    sellAllButton_->setEnabled(anyItem);
    sellAllButton_->getLabel()->enableOutline(anyItem ? enabledOutline : disabledOutline);
}

// Opens and closes alike: the popup's no button and sellItem() come through here too.
void ItemInvenNode::toggleSellLayer() {
    if (isDragging()) return;

    if (const ExItem* item = tooltipItem()) sellLayer_->showItem(*item);
    hub_->togglePopup(sellLayer_);
}

void ItemInvenNode::toggleSellAllLayer() {
    if (isDragging() || hub_->explainFirst("sellAll", "g_sell_all_tutorial", [this] { toggleSellAllLayer(); })) return;

    // Priced only on opening, from the page then shown; closing needs no new sum.
    if (!sellAllLayer_->isVisible()) sellAllLayer_->showPrice(priceOfPage(hero().inventory, gridPage_));
    hub_->togglePopup(sellAllLayer_);
}

void ItemInvenNode::toggleConfirmLayer() {
    hub_->togglePopup(sellEquippedLayer_);
}

// The yes of both popups. The first yes closes the sell popup and, for a worn item, opens the
// second question and stops. The second yes finds that question visible, closes it and goes on to
// sell.
void ItemInvenNode::sellItem() {
    ExItem* item = tooltipItem();
    if (sellEquippedLayer_->isVisible()) {
        toggleConfirmLayer();
    } else {
        toggleSellLayer();
        if (hero().inventory.wears(item)) return toggleConfirmLayer();
    }

    // The item was fetched at the top, since tooltipItem() answers null from here on. With no
    // tooltip left, the refresh in finishSale() has no sold item to select again.
    removeTooltip();
    hero().sellItem(item);
    finishSale();
}

void ItemInvenNode::sellAll() {
    toggleSellAllLayer();
    // Sells the same page that toggleSellAllLayer() priced, as both go by gridPage_.
    hero().sellInvenItems(gridPage_);
    finishSale();
}

// Runs after the hero has sold, so that the save, the rebuilt icons and the gold display all
// reflect the sale.
void ItemInvenNode::finishSale() {
    save();
    spriteRefresh();
    playSound("ui_sell_item");
    hub_->refreshGoldStuffs();
}

}  // namespace dusk
