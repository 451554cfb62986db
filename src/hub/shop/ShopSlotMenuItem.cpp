/*
 * Builds a shop button with two looks, a price text, a state text and a mark for new products. The
 * slot only remembers its price, currency and state and shows them; charging the hero is left to
 * whoever handles the tap. setItemState is the one place that changes the state, so the captions
 * follow it.
 */
#include "hub/shop/ShopSlotMenuItem.h"

#include "data/text/GlobalString.h"
#include "engine/ui/MenuItemSprite.h"
#include "framework/Layout.h"
#include "hub/inventory/PriceText.h"

namespace dusk {
namespace {

constexpr int labelZ = 10;
constexpr int markZ = 99999;
constexpr float textWidth = 190.08f;
/// What the pictures leave for a price.
constexpr Size priceRoom{0, 34};
constexpr LabelStyle stateStyle{.size = 26, .color = colors::body, .box = {316.8f, 36}};
constexpr Vec2 markFromTopCenter{-30, -14};
constexpr Vec2 equipFromBottomCenter{0, -42};
constexpr float equipTextSize = 22;

// Smaller letters for English and Japanese, in a box of the same width.
float textSize() {
    const Global::Type language = GlobalString::get().getGlobalType();
    return language == Global::en || language == Global::ja ? 18 : 22;
}

MenuItem* makeLook(const std::string& frame) {
    return MenuItemSprite::create(Sprite::createWithSpriteFrameName(frame), nullptr);
}

}  // namespace

ShopSlotMenuItem* ShopSlotMenuItem::create(int index, Handler handler, const InAppData& product,
                                           const std::string& text, const ButtonPictures& pictures, bool equip,
                                           int gold) {
    auto* slot = makeAutoreleased<ShopSlotMenuItem>();
    slot->setCallback(std::move(handler));
    // The product must be in place before initWithIdx, which reads from it whether to show the
    // mark.
    slot->product_ = product;
    slot->initWithIdx(index, text, pictures, gold);
    if (equip) slot->addEquipButton();
    return slot;
}

void ShopSlotMenuItem::initWithIdx(int index, const std::string& text, const ButtonPictures& pictures, int gold) {
    index_ = index;
    price_ = gold;
    // The order matters: setChosen picks the first look with 0 and the second with 1.
    addSubItem(makeLook(pictures.normal));
    addSubItem(makeLook(pictures.selected));

    // A `gold` price fills the text and `price_`, but `currency_` stays `none` until setPrice is
    // called.
    textLabel_ = addLabel(this, gold > 0 ? priceText(gold, Stat::gold) : text, pointAt(0.73f, 0.51f),
                          {.size = textSize(), .box = {textWidth, 0}, .fit = priceRoom}, labelZ);
    stateLabel_ = addLabel(this, "", pointAt(0.5f, 0.85f), stateStyle, labelZ);
    addPulsingMark(this, "new_glow.png", "new.png", pointAt(0.5f, 1) + markFromTopCenter, markZ)
        ->setVisible(product_.isNew != 0);
}

void ShopSlotMenuItem::setPrice(BUY_TYPE currency, int price) {
    // The text on the button is not touched, so the caller has to create the slot with a text that
    // matches.
    currency_ = currency;
    price_ = price;
}

void ShopSlotMenuItem::addEquipButton() {
    equipButton_ = addButton(addMenu(this), localized("g_bEquip"), equipTextSize, ButtonPictures::small(),
                             pointAt(0.5f, 0) + equipFromBottomCenter, [this] { equipToggle(); });
}

void ShopSlotMenuItem::equipToggle() {
    playSound("ui_equip_item");
    // From any state but equipped this leads to equipped. Only the slot changes, not the hero.
    setItemState(state_ == State::equipped ? State::purchased : State::equipped);
}

void ShopSlotMenuItem::setItemState(State state) {
    state_ = state;
    const bool equipped = state == State::equipped;
    const char* stateId = equipped ? "g_shop_costume_equipped" : "g_shop_costume_purchased";
    // A product on sale shows no state at all. The button below exists only for slots created with
    // `equip`.
    stateLabel_->setString(state == State::forSale ? "" : localized(stateId));
    if (equipButton_) equipButton_->setString(localized(equipped ? "g_bUnequip" : "g_bEquip"));
}

}  // namespace dusk
