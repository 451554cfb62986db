/*
 * Fills a popup with a picture and a name for each bought item. One popup serves many purchases,
 * so the calls need an order: clear the old pictures, push the new ones, and lay them out once the
 * last is in.
 */
#include "hub/shop/BuyItemLayer.h"

#include <iterator>
#include <utility>

#include "data/text/GlobalString.h"
#include "hub/items/ItemSprite.h"
#include "state/items/ExItem.h"

namespace dusk {
namespace {

constexpr int itemZ = 1000;
constexpr LabelStyle nameStyle{.size = 26, .box = {232.32f, 0}, .vAlign = TextVAlignment::top, .fit = {0, 40}};

// In fractions of the panel.
constexpr Vec2 middle{0.5f, 0.6f};
constexpr Vec2 leftGroup{0.275f, 0.6f};
constexpr Vec2 rightGroup{0.725f, 0.6f};
constexpr Vec2 pips[] = {{0, 0}, {-0.1f, -0.2f}, {0.1f, -0.2f}, {0.1f, 0.2f}, {-0.1f, 0.2f}};

}  // namespace

BuyItemLayer* BuyItemLayer::create(Handler onClose) {
    auto* popup = makeAutoreleased<BuyItemLayer>();
    popup->initWithTarget(std::move(onClose));
    return popup;
}

bool BuyItemLayer::initWithTarget(Handler onClose) {
    PopUpLayer::initWithTarget(std::move(onClose));
    makeMenu();
    addButton(menu_, localized("g_shop_item_take"), captionSize, ButtonPictures::set("button_large"),
              panel_->pointAt(0.5f, 0.15f), [this] { closeInvoke(); });
    return true;
}

void BuyItemLayer::resetBuyItemVector() {
    // `items_` is empty before the loop starts, and the vector taken from it keeps each picture
    // alive until it has left the panel.
    for (const auto& item : std::exchange(items_, {})) item->removeFromParent();
}

void BuyItemLayer::pushItem(const ExItem& item) {
    ItemSprite* icon = ItemSprite::createPicture(item);
    addLabel(icon, item.displayName, icon->pointAt(0.5f, -0.2f), nameStyle)
        ->setColor(ItemRank::getItemColor(item.rank));
    panel_->addChild(icon, itemZ);
    items_.emplace_back(icon);
}

void BuyItemLayer::setItemPosition() {
    if (items_.empty()) return;

    items_.front()->setPosition(panel_->pointAt(middle.x, middle.y));
    setItemPosElement(leftGroup, 1);
    setItemPosElement(rightGroup, 1 + std::size(pips));
}

void BuyItemLayer::setItemPosElement(Vec2 center, std::size_t first) {
    // A smaller purchase leaves the last pips empty. With 8 items the right group, which starts at
    // 6, places only items 6 and 7, at (0.725, 0.6) and (0.625, 0.4).
    for (std::size_t i = 0; i < std::size(pips) && first + i < items_.size(); ++i) {
        const Vec2 share = center + pips[i];
        items_[first + i]->setPosition(panel_->pointAt(share.x, share.y));
    }
}

}  // namespace dusk
