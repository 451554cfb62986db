/*
 * Builds a single page of three buttons that call QuorvelManager directly. Only the sign button
 * changes afterwards: signPictures asks for the sign-in state each time it is called, both at the
 * start and in refreshSignBtn.
 */
#include "front/options/GoogleConfigNode.h"

#include "front/options/LocalPictures.h"
#include "platform/QuorvelManager.h"

namespace dusk {
namespace {

// Fractions of the panel.
constexpr Vec2 achievementsPlace{0.5f, 0.74f};
constexpr Vec2 leaderboardsPlace{0.5f, 0.63f};
constexpr Vec2 signPlace{0.5f, 0.27f};

constexpr float refreshDelay = 0.1f;

ButtonPictures signPictures() {
    return picturesKJE(QuorvelManager::getInstance()->getIsSign() ? "gamecenter_sign_out" : "gamecenter_sign_in");
}

}  // namespace

GoogleConfigNode* GoogleConfigNode::create(BaseOptionLayer* owner) {
    auto* node = makeAutoreleased<GoogleConfigNode>();
    node->initWithPanel(owner);
    return node;
}

bool GoogleConfigNode::initWithPanel(BaseOptionLayer* owner) {
    init(owner);
    menu_ = addMenu(addPage());
    QuorvelManager* services = QuorvelManager::getInstance();
    const auto showAchievements = [services] { services->CallAchieve(); };
    const auto showLeaderboards = [services] { services->CallLeaderBoard(); };
    // A press only makes the call; the pictures stay the same until refreshSignBtn is called.
    const auto sign = [services] { services->CallSign(); };
    addPictureButton(menu_, picturesKJE("gamecenter_achieve"), achievementsPlace, showAchievements);
    addPictureButton(menu_, picturesKJE("gamecenter_Leaderboards"), leaderboardsPlace, showLeaderboards,
                     ClickSound::gameStart);
    signButton_ = addPictureButton(menu_, signPictures(), signPlace, sign, ClickSound::gameStart);
    return true;
}

void GoogleConfigNode::refreshSignBtn() {
    // The state is read inside the delayed handler, so the pictures follow what holds after the
    // delay, not at the time of the call.
    runAfter(refreshDelay, [this] { signButton_->setPictures(signPictures()); });
}

}  // namespace dusk
