/*
 * Builds a start and a close button on one panel and forwards their clicks to the two handlers
 * given at creation. Init runs in a fixed order: the base makes the panel, then comes the menu,
 * then the buttons placed on it. Neither button hides the popup by itself.
 */
#include "popup/SlotPopup.h"

#include "data/text/GlobalString.h"

namespace dusk {
namespace {

constexpr Vec2 startFromBottomCenter{0, 180};
constexpr Vec2 closeFromBottomCenter{211.2f, 400};

}  // namespace

SlotPopup* SlotPopup::create(const std::string& caption, Handler onYes, Handler onClose) {
    auto* popup = makeAutoreleased<SlotPopup>();
    popup->initWithCaption(caption, std::move(onYes), std::move(onClose));
    return popup;
}

bool SlotPopup::initWithCaption(const std::string& /*caption*/, Handler onYes, Handler onClose) {
    initWithTarget(std::move(onClose));
    onYes_ = std::move(onYes);
    makeMenu();
    // Both buttons are offset from the middle of the panel's lower edge, so they keep their place
    // there if the picture's size changes.
    const Vec2 bottomCenter = panel_->pointAt(0.5f, 0);
    startButton_ = addButton(
        menu_, localized("g_start"), captionSize, ButtonPictures::pair("popup_button"),
        bottomCenter + startFromBottomCenter, [this] { yesInvoke(); }, ClickSound::gameStart);
    closeButton_ = addButton(menu_, " ", captionSize, ButtonPictures::pair("button_close"),
                             bottomCenter + closeFromBottomCenter, [this] { closeInvoke(); });
    return true;
}

void SlotPopup::yesInvoke(Node*) {
    onYes_(this);
}

}  // namespace dusk
