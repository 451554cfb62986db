/*
 * Runs a reward popup in rounds: pick a box, see what it held, then confirm or watch a video for
 * another pick. The chosen_ flag closes a round to further touches, and the menu stays hidden
 * until the reward has been named. A finished video reopens the round with the same boxes.
 * Callbacks registered with the ad service hold a bare pointer to the popup, so they are attached
 * on entering the screen or on request, and dropped on leaving it.
 */
#include "battle/stageend/BoxChoice.h"

#include <algorithm>

#include "data/text/GlobalString.h"
#include "engine/scene/ColorLayer.h"
#include "framework/Layout.h"
#include "hub/rewards/RewardBoxSprite.h"
#include "platform/QuorvelManager.h"

namespace dusk {
namespace {

constexpr const char* adEvent = "stageEndLayerAdmob";
constexpr int videoKind = 0;
constexpr int leastCash = 20;
constexpr int mostCash = 30;

constexpr Color4 dimming{0, 0, 0, 168};
constexpr LabelStyle titleStyle{.size = 32, .box = {480, 80}};
constexpr float captionSize = 20;
/// The confirmation is a small button that greys out as the large ones do.
const ButtonPictures confirmPictures{"button_small.png", "button_small_down.png", "button_large_disable.png"};
constexpr float confirmOffset = -211.2f;
constexpr float againOffset = 168.96f;
constexpr float againScale = 0.8f;
constexpr float againCaptionShare = 0.8f;

// Shares of the popup.
constexpr float titleRow = 0.7f;
constexpr float boxRow = 0.35f;
constexpr float buttonRow = 0.23f;
constexpr float firstBoxColumn = 0.21f;
constexpr float boxPitch = 0.29f;

}  // namespace

BoxChoice* BoxChoice::create(const std::vector<ExItem*>& contents, Handler onConfirm) {
    auto* popup = makeAutoreleased<BoxChoice>();
    // The picture comes first, because the title, boxes and buttons are placed by shares of the
    // popup's size.
    popup->setSpriteFrame("popup_stage_reward.png");
    place(popup, ColorLayer::create(dimming), popup->getCenter() - winCenter(), -1);
    popup->title_ = addLabel(popup, localized("g_select_reward"), popup->pointAt(0.5f, titleRow), titleStyle);
    popup->addBoxes(contents);
    popup->addButtons(std::move(onConfirm));
    return popup;
}

BoxChoice::BoxChoice() = default;

BoxChoice::~BoxChoice() = default;

void BoxChoice::addBoxes(const std::vector<ExItem*>& contents) {
    for (ExItem* item : contents) {
        // The number of boxes so far is the new one's index. Three boxes stand at 0.21, 0.50 and
        // 0.79 of the popup's width.
        RewardBoxSprite* box = place(this, RewardBoxSprite::create(), placeOfBox(boxes_.size()));
        item ? box->setRewardItem(item) : box->setRewardCash(leastCash, mostCash);
        boxes_.emplace_back(box);
    }
}

Vec2 BoxChoice::placeOfBox(size_t index) const {
    return pointAt(firstBoxColumn + boxPitch * static_cast<float>(index), boxRow);
}

void BoxChoice::addButtons(Handler onConfirm) {
    menu_ = addMenu(this);
    menu_->setVisible(false);
    const Vec2 middle = pointAt(0.5f, buttonRow);
    addButton(menu_, localized("g_confirm"), captionSize, confirmPictures, middle + Vec2{confirmOffset, 0},
              [this, onConfirm] {
                  // Disabled before the handler runs, so a second press can't confirm again.
                  // againChoiceItem also reads this state and ignores a video that ends after the
                  // confirmation.
                  menu_->setEnabled(false);
                  onConfirm(this);
              });
    againButton_ = addButton(menu_, localized("g_reward_againchoice"), captionSize, ButtonPictures::set("button_large"),
                             middle + Vec2{againOffset, 0}, [this] { checkAgainItem(); });
    againButton_->getLabel()->fitInto({againButton_->getWidth() * againCaptionShare, againButton_->getHeight()});
    againButton_->setScale(againScale);
}

void BoxChoice::onEnter() {
    OpacitySprite::onEnter();
    for (const auto& box : boxes_) box->flashBoxParticle();

    QuorvelManager* services = QuorvelManager::getInstance();
    const auto followVideo = [this, services] { againButton_->setEnabled(services->isRewardedVideoReady()); };
    // Called once by hand, since the event reports later changes and the button must be right from
    // the start.
    followVideo();
    services->adNotifications().attachEvent(adEvent, followVideo);
}

void BoxChoice::onExit() {
    // Both registrations capture this popup and must go before it leaves the screen, or an ad
    // event could call into a popup that no longer exists.
    QuorvelManager::getInstance()->adNotifications().detachEvent(adEvent);
    QuorvelManager::getInstance()->clearReceivers(this);
    OpacitySprite::onExit();
}

void BoxChoice::chooseAt(Vec2 point) {
    const auto touched =
        std::find_if(boxes_.begin(), boxes_.end(), [point](const auto& box) { return box->checkContainsPoint(point); });
    // A touch beside the boxes leaves the round open; after a hit, further touches do nothing
    // until againChoiceItem clears the flag.
    if (chosen_ || touched == boxes_.end()) return;

    chosen_ = true;
    playSound("ui_equip_item");
    for (const auto& box : boxes_) box == *touched ? box->openBox() : box->vanishBox();
    // The name waits until the box has had its time to open. The bare pointer stays valid
    // meanwhile because boxes_ holds a reference.
    runAfter(RewardBoxSprite::revealSeconds, [this, box = touched->get()] { setRewardItemName(*box); });
}

void BoxChoice::setRewardItemName(const RewardBoxSprite& box) {
    playSound("ui_reward");
    box.showRewardName(title_);
    menu_->setVisible(true);
    // Another pick is offered while some box is still unopened; after the last one, only the
    // confirmation remains.
    againButton_->setVisible(
        std::any_of(boxes_.begin(), boxes_.end(), [](const auto& any) { return !any->isOpened(); }));
}

void BoxChoice::checkAgainItem() {
    // Keeps a second press from requesting another video while this one is pending. The next ad
    // event sets the button again by whether a video is ready.
    againButton_->setEnabled(false);
    // The receiver is in place before the video is requested, so that even an immediate answer is
    // heard.
    QuorvelManager::getInstance()->setRewardedVideoReceiver(this, [this](int) { againChoiceItem(); });
    QuorvelManager::getInstance()->CallRewardMob(videoKind);
}

void BoxChoice::againChoiceItem() {
    // Too late, when the player has confirmed meanwhile; and one video pays for one pick.
    if (!menu_->isEnabled() || !menu_->isVisible()) return;
    QuorvelManager::getInstance()->clearReceivers(this);

    chosen_ = false;
    // The boxes keep their order in the vector, so each index leads back to the place it was first
    // given.
    for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->offerAgain(placeOfBox(i));
    menu_->setVisible(false);
    // The title was lent to showRewardName for the last reward, so the prompt and its colour are
    // put back.
    title_->setString(localized("g_select_reward"));
    title_->setColor(colors::white);
}

}  // namespace dusk
