/*
 * Lets `ConfirmLayer` build the popup and then adjusts its label and buttons, which therefore must
 * exist first.
 */
#include "popup/BigConfirmLayer.h"

namespace dusk {
namespace {

constexpr float bodySize = 26;
constexpr LabelStyle titleStyle{.size = 28, .color = colors::body, .box = {422.4f, 0}, .fit = {0, 52}};
constexpr float titleBelowTop = 64;
constexpr float buttonY = 90;

}  // namespace

BigConfirmLayer* BigConfirmLayer::create(const std::string& caption, Handler onYes, Handler onNo) {
    auto* popup = makeAutoreleased<BigConfirmLayer>();
    popup->initWithCaption(caption, std::move(onYes), std::move(onNo));
    return popup;
}

bool BigConfirmLayer::initWithCaption(const std::string& caption, Handler onYes, Handler onNo) {
    ConfirmLayer::initWithCaption(caption, std::move(onYes), std::move(onNo));
    // "Quit?" appears twice, as the title and as smaller white text below it. " Quit?" gets no
    // title and keeps the plain question style.
    if (!caption.starts_with(' ')) {
        textLabel_->setFontSize(bodySize);
        textLabel_->setColor(colors::white);
        addLabel(panel_, caption, panel_->pointAt(0.5f, 1) - Vec2{0, titleBelowTop}, titleStyle);
    }
    // Raises both buttons from the height that `ConfirmLayer` gave them.
    yesButton_->setPositionY(buttonY);
    noButton_->setPositionY(buttonY);
    return true;
}

}  // namespace dusk
