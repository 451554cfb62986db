/*
 * Builds a window with a row of three small buttons and routes each click to a stored handler. The
 * first goes through the base class's closeInvoke, the other two through invoke1 and invoke2,
 * which pass the popup as the sender. None of these hides the popup; that is left to the handlers.
 */
#include "popup/InfoLayer.h"

namespace dusk {
namespace {

constexpr Vec2 closePosition{122.496f, 70};
constexpr Vec2 secondPosition{304.128f, 70};
constexpr Vec2 thirdPosition{451.968f, 70};

}  // namespace

InfoLayer* InfoLayer::create(Handler onClose, Handler onFirst, Handler onSecond) {
    auto* popup = makeAutoreleased<InfoLayer>();
    popup->initWithTarget(std::move(onClose), std::move(onFirst), std::move(onSecond));
    return popup;
}

bool InfoLayer::initWithTarget(Handler onClose, Handler onFirst, Handler onSecond) {
    PopUpLayer::initWithTarget(std::move(onClose));
    onFirst_ = std::move(onFirst);
    onSecond_ = std::move(onSecond);
    // Needs the panel that the base init has just made, and must precede the buttons, which are
    // added to this menu.
    makeMenu();
    closeButton_ = addSmallButton("g_bEquip", closePosition, [this] { closeInvoke(); });
    secondButton_ = addSmallButton("g_upgrade", secondPosition, [this] { invoke1(); });
    thirdButton_ = addSmallButton("g_close", thirdPosition, [this] { invoke2(); });
    return true;
}

void InfoLayer::invoke1(Node*) {
    onFirst_(this);
}

void InfoLayer::invoke2(Node*) {
    onSecond_(this);
}

void InfoLayer::setButtonStr(const std::string& first, const std::string& second) {
    closeButton_->setString(first);
    secondButton_->setString(second);
    if (second != " ") secondButton_->setVisible(false);
}

}  // namespace dusk
