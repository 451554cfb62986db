/*
 * Extends the yes/no popup with a question, a two-part name, a picture and a price. The extra
 * labels are made empty with the popup and filled by showItem, which can be called again for
 * another item. For a sale without a single item, showPrice alone fills in the price beneath the
 * caption.
 */
#include "hub/items/SellItemLayer.h"

#include "hub/inventory/PriceText.h"
#include "hub/items/ItemSprite.h"
#include "hub/items/ItemTooltipText.h"
#include "state/items/ExItem.h"

namespace dusk {
namespace {

constexpr float captionMargins = 126.72f;
constexpr Vec2 picturePosition{175.296f, 200};
constexpr float buttonY = 68;

// From the panel's centre: the caption's middle, and the top edges of the other lines.
constexpr Vec2 captionOffset{0, 20};
constexpr Vec2 questionOffset{0, 140};
constexpr Vec2 firstNameOffset{63.36f, 38};
constexpr Vec2 secondNameOffset{63.36f, 10};
constexpr Vec2 priceOffset{21.12f, -42};

constexpr LabelStyle questionStyle{.size = 28, .fit = {480, 0}};
constexpr LabelStyle nameStyle{.size = 24, .fit = {310, 0}};
constexpr LabelStyle priceStyle{.size = 24, .color = colors::body};

}  // namespace

SellItemLayer* SellItemLayer::create(const std::string& caption, Handler onYes, Handler onNo) {
    auto* popup = makeAutoreleased<SellItemLayer>();
    popup->initWithCaption(caption, std::move(onYes), std::move(onNo));
    return popup;
}

bool SellItemLayer::initWithCaption(const std::string& caption, Handler onYes, Handler onNo) {
    // Must run first: the panel, the caption label and the buttons used below come from it.
    ConfirmLayer::initWithCaption(caption, std::move(onYes), std::move(onNo));
    // The base's caption gives way to one with its own place and a box narrower than the panel.
    // The member is pointed at the new label, so it does not go on naming the removed one.
    textLabel_->removeFromParent();
    textLabel_ = addLabel(panel_, caption, panel_->getCenter() + captionOffset,
                          {.size = captionSize, .box = {panel_->getWidth() - captionMargins, 0}});

    const auto addLine = [this](Vec2 offset, const LabelStyle& style) {
        OutLineLabel* label = addLabel(panel_, "", panel_->getCenter() + offset, style);
        // Anchored at the top edge, so a taller text grows downwards from its offset.
        label->setAnchorPoint({0.5f, 1});
        return label;
    };
    questionLabel_ = addLine(questionOffset, questionStyle);
    firstNameLabel_ = addLine(firstNameOffset, nameStyle);
    secondNameLabel_ = addLine(secondNameOffset, nameStyle);
    priceLabel_ = addLine(priceOffset, priceStyle);

    yesButton_->setClickSound(ClickSound::none);  // the sale has a sound of its own
    yesButton_->setPositionY(buttonY);
    noButton_->setPositionY(buttonY);
    return true;
}

void SellItemLayer::showItem(const ExItem& item) {
    questionLabel_->setString(localized("g_qSell"));
    showItemName(item, *firstNameLabel_, *secondNameLabel_);
    // The last item's picture goes first, or the two would lie on top of each other. There is none
    // on the first call.
    if (itemPicture_) itemPicture_->removeFromParent();
    itemPicture_ = place(panel_, ItemSprite::createPicture(item), picturePosition);
    showPrice(item.price);
}

void SellItemLayer::showPrice(std::int64_t gold) {
    priceLabel_->setString(priceText(gold, Stat::gold));
}

}  // namespace dusk
