/*
 * Works through a queue of reward items inside one popup. The front of the queue is the reward on
 * screen: the first push shows it, and later ones wait. Each close drops the front, then shows the
 * next or passes on to the base popup's close. Both buttons take this same path.
 */
#include "hub/rewards/RewardLayer.h"

#include "hub/items/ItemSprite.h"
#include "state/items/ExItem.h"

namespace dusk {
namespace {

constexpr float pictureY = 270;
constexpr float nameY = 170;
constexpr LabelStyle nameStyle{.size = 26, .color = colors::body, .box = {440, 70}};
constexpr float buttonSpread = 110;
constexpr float buttonY = 74;

}  // namespace

RewardLayer* RewardLayer::create(Handler onClose) {
    auto* popup = makeAutoreleased<RewardLayer>();
    popup->initWithTarget(std::move(onClose));
    return popup;
}

bool RewardLayer::initWithTarget(Handler onClose) {
    PopUpLayer::initWithTarget(std::move(onClose));
    const float middle = panel_->getCenter().x;
    textLabel_ = addLabel(panel_, "", {middle, nameY}, nameStyle);

    makeMenu();
    addSmallButton("g_getItem", {middle - buttonSpread, buttonY}, [this] { closeInvoke(); });
    addSmallButton("g_confirm", {middle + buttonSpread, buttonY}, [this] { closeInvoke(); });
    return true;
}

void RewardLayer::pushItem(const ExItem& item) {
    rewards_.push_back({ItemSprite::createPicture(item), item.displayName});
    // Draws only when the queue was empty, so a push never covers the reward being shown.
    if (rewards_.size() == 1) showFirst();
}

void RewardLayer::closeInvoke(Node* sender) {
    // Nothing may have been pushed; the close then goes straight to the base class.
    if (!rewards_.empty()) {
        rewards_.front().picture->removeFromParent();
        rewards_.pop_front();
    }
    if (rewards_.empty()) return PopUpLayer::closeInvoke(sender);
    showFirst();
}

void RewardLayer::showFirst() {
    place(panel_, rewards_.front().picture.get(), {panel_->getCenter().x, pictureY});
    textLabel_->setString(rewards_.front().name);
}

}  // namespace dusk
