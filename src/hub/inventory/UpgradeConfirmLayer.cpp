/*
 * Builds a purchase popup on top of the plain confirm layer and keeps its yes button in step with
 * the hero's money. The owner fills in the texts, then calls setPrice() or hidePrice(). After the
 * hero's money changes, refreshPriceColorAndButton() checks the stored price again.
 */
#include "hub/inventory/UpgradeConfirmLayer.h"

#include "data/text/GlobalString.h"
#include "hub/inventory/PriceText.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr Size textBox{422.4f, 0};

// From the panel's centre.
constexpr Vec2 captionOffset{0, 128};
constexpr Vec2 questionOffset{0, 10};
constexpr Vec2 priceOffset{0, -60};

// Room between the lines.
constexpr Size captionRoom{0, 64};
constexpr Size questionRoom{0, 110};

}  // namespace

UpgradeConfirmLayer* UpgradeConfirmLayer::create(const std::string& caption, Handler onYes, Handler onNo) {
    auto* popup = makeAutoreleased<UpgradeConfirmLayer>();
    popup->initWithCaption(caption, std::move(onYes), std::move(onNo));
    return popup;
}

bool UpgradeConfirmLayer::initWithCaption(const std::string& caption, Handler onYes, Handler onNo) {
    ConfirmLayer::initWithCaption(caption, std::move(onYes), std::move(onNo));
    // The three labels made below take the place of the inherited one.
    textLabel_->setVisible(false);

    const float size = GlobalString::get().getGlobalType() == Global::ko ? 24 : 22;
    const Vec2 center = panel_->getCenter();
    captionLabel_ = addLabel(panel_, " ", center + captionOffset, {.size = size, .box = textBox, .fit = captionRoom});
    questionLabel_ =
        addLabel(panel_, " ", center + questionOffset, {.size = size, .box = textBox, .fit = questionRoom});
    priceLabel_ = addLabel(panel_, " ", center + priceOffset,
                           {.size = size, .color = colors::body, .box = textBox, .align = TextHAlignment::right});

    yesButton_->setString(localized("g_upgrade"));
    yesButton_->setClickSound(ClickSound::purchase);
    noButton_->setString(localized("g_close"));
    return true;
}

void UpgradeConfirmLayer::setTexts(const std::string& caption, const std::string& question) {
    captionLabel_->setString(caption);
    questionLabel_->setString(question);
}

void UpgradeConfirmLayer::setPrice(int price, Stat::Att currency) {
    // Kept so that a later refresh can compare it without being given the price again.
    price_ = price;
    priceLabel_->setString(priceText(price, currency));
    // Must come before the refresh, which returns early while the label is hidden and would leave
    // the button as hidePrice() set it.
    priceLabel_->setVisible(true);
    refreshPriceColorAndButton(currency);
}

void UpgradeConfirmLayer::hidePrice() {
    priceLabel_->setVisible(false);
    yesButton_->setEnabled(false);
}

void UpgradeConfirmLayer::refreshPriceColorAndButton(Stat::Att currency) {
    if (!priceLabel_->isVisible()) return;

    const bool isMoney = currency == Stat::gold || currency == Stat::cash;
    // Exactly enough will do: 250 gold pays a price of 250. For any other currency the stat is not
    // even read, and the result is red text and a disabled button.
    const bool affordable = isMoney && World::get()->hero->stat(currency) >= static_cast<float>(price_);
    yesButton_->setEnabled(affordable);
    priceLabel_->setColor(affordable ? colors::body : colors::red);
}

}  // namespace dusk
