/*
 * Adapts the general yes-or-no popup to a larger window, with its own text area and button places.
 */
#include "hub/expeditions/ExpdWarningLayer.h"

#include "data/text/GlobalString.h"

namespace dusk {
namespace {

// Taken off the panel's size once, so each number covers both sides together.
constexpr Size captionMargins{147.84f, 230};
constexpr Vec2 yesPosition{181.632f, 74};
constexpr Vec2 noPosition{530.112f, 74};

}  // namespace

ExpdWarningLayer* ExpdWarningLayer::create(const std::string& caption, Handler onYes, Handler onNo) {
    auto* popup = makeAutoreleased<ExpdWarningLayer>();
    popup->initWithCaption(caption, std::move(onYes), std::move(onNo));
    return popup;
}

bool ExpdWarningLayer::initWithCaption(const std::string& caption, Handler onYes, Handler onNo) {
    ConfirmLayer::initWithCaption(caption, std::move(onYes), std::move(onNo));
    const auto [width, height] = panel_->getContentSize();
    textLabel_->setContentDimension({width - captionMargins.width, height - captionMargins.height});

    const auto pictures = ButtonPictures::set("button_medium");
    // The base call has set up the menu already. Its contents go before the two new buttons are
    // added, so that no earlier button stays beside them; the handlers themselves remain with the
    // base.
    menu_->removeAllChildren();
    yesButton_ = addButton(menu_, localized("g_yes"), captionSize, pictures, yesPosition, [this] { yesInvoke(); });
    noButton_ = addButton(menu_, localized("g_no"), captionSize, pictures, noPosition, [this] { closeInvoke(); });
    return true;
}

}  // namespace dusk
