/*
 * Builds a popup about one shop slot from its product, price and state, read once at creation, so
 * later changes to the slot do not show here. The popup buys nothing itself: its buttons only run
 * the handlers that the caller gave.
 */
#include "hub/shop/ShopInfoLayer.h"

#include "hub/inventory/PriceText.h"
#include "hub/shop/ShopSlotMenuItem.h"

namespace dusk {
namespace {

constexpr LabelStyle nameStyle{.size = 32, .color = colors::title, .box = {620, 48}};
constexpr LabelStyle explanationStyle{.size = 24, .box = {400, 170}};
constexpr LabelStyle priceStyle{.size = 28, .color = colors::body, .box = {400, 44}};

}  // namespace

ShopInfoLayer* ShopInfoLayer::create(const ShopSlotMenuItem& slot, Handler onYes, Handler onNo) {
    auto* popup = makeAutoreleased<ShopInfoLayer>();
    popup->initWithCaption("", std::move(onYes), std::move(onNo));
    popup->describe(slot);
    return popup;
}

void ShopInfoLayer::describe(const ShopSlotMenuItem& slot) {
    const InAppData& product = slot.getProduct();
    // Any currency but cash, `none` included, is shown as gold.
    const Stat::Att currency = slot.getCurrency() == ShopSlotMenuItem::BUY_TYPE::cash ? Stat::cash : Stat::gold;
    if (!product.picture.empty()) addSprite(panel_, product.picture, panel_->pointAt(0.22f, 0.55f));
    addLabel(panel_, localized(product.nameId), panel_->pointAt(0.5f, 0.84f), nameStyle);
    addLabel(panel_, localized(product.descriptionId), panel_->pointAt(0.64f, 0.57f), explanationStyle);
    addLabel(panel_, priceText(slot.getPrice(), currency), panel_->pointAt(0.5f, 0.28f), priceStyle);

    // The question stays only for a product on sale. Otherwise the no button remains alone under a
    // new caption and still runs `onNo`.
    if (slot.getItemState() == ShopSlotMenuItem::State::forSale) return;
    yesButton_->setVisible(false);
    noButton_->setString(localized("g_close"));
}

}  // namespace dusk
