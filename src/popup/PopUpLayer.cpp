/*
 * Builds a dimming layer and a panel, and runs the show and hide animations that subclasses and
 * owners share. A request passes through setAnimateVisible to beginShowing or beginHiding, and
 * both use animateTo, whose last step calls callActionReset or visibleFalse. The flag animating_
 * is set at the start and cleared by those two, so requests in between are refused.
 */
#include "popup/PopUpLayer.h"

#include <utility>

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"

namespace dusk {
namespace {

constexpr float hiddenScale = 0.9f;
// Out of 255, so the scene below is darkened by 60 percent.
constexpr std::uint8_t shownDimming = 153;

}  // namespace

bool PopUpLayer::initWithTarget(Handler onClose) {
    background_ = ColorLayer::create({0, 0, 0, 0}, winSize());
    addChild(background_);
    // Virtual, so a subclass's panel is made here. The background was added first and therefore
    // lies under it.
    makePanel();
    onClose_ = std::move(onClose);
    return true;
}

void PopUpLayer::closeInvoke(Node*) {
    onClose_(this);
}

bool PopUpLayer::setAnimateVisible(bool visible, Handler onHidden) {
    if (animating_ || visible == isVisible()) return false;
    animating_ = true;
    if (visible) {
        beginShowing();
    } else {
        // Replaces whatever setAnimateEndFunc stored earlier, even with an empty handler, so that
        // method has to be called after the hide has begun. On a show the argument is ignored.
        onHidden_ = std::move(onHidden);
        beginHiding();
    }
    return true;
}

void PopUpLayer::beginShowing() {
    setVisible(true);
    getPanel()->setOpacity(0);
    getPanel()->setScale(hiddenScale);
    if (background_) background_->setOpacity(0);
    // The two sounds are named the wrong way round.
    playSound("ui_popup_close");
    animateTo(opaque, 1, shownDimming, [this] { callActionReset(); });
}

void PopUpLayer::beginHiding() {
    // Switched off before the fade starts, so a button cannot be pressed on a closing popup.
    setLayerMenu(false);
    playSound("ui_popup_open");
    animateTo(0, hiddenScale, 0, [this] { visibleFalse(); });
}

void PopUpLayer::animateTo(std::uint8_t opacity, float scale, std::uint8_t dimming, std::function<void()> atEnd) {
    using namespace act;
    if (background_) {
        background_->stopAllActions();
        background_->runAction(sineOut(fadeTo(animationSeconds, dimming)));
    }
    const auto motion = spawn({sineOut(fadeTo(animationSeconds, opacity)), sineOut(scaleTo(animationSeconds, scale))});
    getPanel()->stopAllActions();
    getPanel()->runAction(sequence({motion, [this, dimming, atEnd] {
                                        // The handler at the end may make the owner drop the
                                        // popup, so this reference keeps it alive until the step
                                        // has finished.
                                        const RefPtr<PopUpLayer> keep(this);
                                        // The background fades in an action of its own, which may
                                        // not have reached its last value when the panel's ends.
                                        if (background_) background_->setOpacity(dimming);
                                        atEnd();
                                    }}));
}

void PopUpLayer::callActionReset() {
    getPanel()->stopAllActions();
    if (background_) background_->stopAllActions();
    setLayerMenu(true);
    if (touchListener_) touchListener_->setEnabled(true);
    animating_ = false;
}

void PopUpLayer::visibleFalse() {
    setVisible(false);
    animating_ = false;
    // The state is settled and the member emptied before the call, so the handler may itself show
    // the popup again or store a new handler.
    std::exchange(onHidden_, {})(this);
}

void PopUpLayer::setLayerMenu(bool enabled) {
    if (menu_) menu_->setEnabled(enabled);
}

void PopUpLayer::removeBlackBg() {
    removeChild(background_);
    // The animations test this pointer and then run on the panel alone.
    background_ = nullptr;
}

Node* PopUpLayer::getPanel() const {
    if (panel_) return panel_;
    return scale9Panel_;
}

void PopUpLayer::setPanel(const std::string& frame) {
    panel_ = addOpacitySprite(this, frame, winCenter());
}

void PopUpLayer::makeMenu(int z) {
    // The menu hangs on the panel, so this must follow initWithTarget. It stays off until
    // callActionReset ends the first show.
    menu_ = addMenu(getPanel(), z);
    menu_->setEnabled(false);
}

ZoMenuItemImage* PopUpLayer::addSmallButton(const std::string& textId, Vec2 position, Handler handler) {
    return addButton(menu_, localized(textId), captionSize, ButtonPictures::small(), position, std::move(handler));
}

}  // namespace dusk
