/*
 * Builds the main options page, whose buttons lead either to the owning popup or to a call of
 * QuorvelManager. initWithPanel makes the menu before the sound switches and the service buttons,
 * because they are all added to it. The video and social buttons are both built at one place, and
 * checkYouBtn then decides between them. It can be called again whenever the stored flag has
 * changed.
 */
#include "front/options/FullConfigNode.h"

#include "framework/settings/WyStandardUserDefaults.h"
#include "front/options/LocalPictures.h"
#include "front/options/MainOptionLayer.h"
#include "front/options/Version.h"
#include "platform/QuorvelManager.h"
#include "platform/consent/GdprManager.h"
#include "state/PlayerInfo.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

// Fractions of the panel.
constexpr float soundY = 0.85f;
constexpr Vec2 channelPlace{0.5f, 0.74f};
constexpr Vec2 rewardPlace{0.5f, 0.63f};
constexpr Vec2 supportPlace{0.5f, 0.52f};
constexpr Vec2 manualPlace{0.5f, 0.41f};
constexpr Vec2 reviewPlace{0.37f, 0.3f};
constexpr Vec2 sharePlace{0.63f, 0.3f};
constexpr Vec2 gdprPlace{0.5f, 0.19f};
constexpr Vec2 versionPlace{0.5f, 0.08f};

// Added after the fractions have become a point, so it is a distance and not a fraction.
constexpr Vec2 versionOffset{0, 10};
constexpr LabelStyle versionStyle{.size = 18, .box = {105.6f, 0}};

constexpr float playerIdSize = 18;
constexpr float playerIdY = 0.375f;  ///< of its button
constexpr float playerIdMargins = 28;

/// The support desk asks for this identifier, so it stands on the button that fetches the desk's reward.
void addPlayerId(Node* button, const std::string& playerId) {
    // The margins are taken off the button's width: one 228 wide leaves 200 for the identifier.
    addLabel(button, playerId, button->pointAt(0.5f, playerIdY),
             {.size = playerIdSize, .fit = {button->getWidth() - playerIdMargins, 0}});
}

// Two of these buttons overlap, so the one that is not offered is disabled as well as hidden.
void offer(MenuItem& button, bool offered) {
    button.setVisible(offered);
    button.setEnabled(offered);
}

}  // namespace

FullConfigNode* FullConfigNode::create(MainOptionLayer* owner) {
    auto* node = makeAutoreleased<FullConfigNode>();
    node->initWithPanel(owner);
    return node;
}

bool FullConfigNode::initWithPanel(MainOptionLayer* owner) {
    init(owner);
    Node* page = addPage();
    addLabel(page, versionText, onPanel(versionPlace) + versionOffset, versionStyle);

    // The menu belongs to the page, so it is hidden and shown with it.
    menu_ = addMenu(page);
    addSoundSwitches(menu_, soundY);
    addServiceButtons();
    // The handler holds a plain pointer to the popup, which must live as long as the button can be
    // pressed. The GDPR button does the same.
    addPictureButton(menu_, picturesKJE("option_manual"), manualPlace, [owner] { owner->changeManualConfig(); });
    Node* gdprButton = addPictureButton(menu_, {"option_gdpr.png", "option_gdpr_off.png"}, gdprPlace,
                                        [owner] { owner->toggleGdpr(); });
    // Asked once, while the page is being built.
    gdprButton->setVisible(GdprManager::getInstance()->consentApplies());
    // Needs both buttons, so it comes after addServiceButtons.
    checkYouBtn();
    return true;
}

void FullConfigNode::addServiceButtons() {
    QuorvelManager* services = QuorvelManager::getInstance();
    const auto add = [&](const ButtonPictures& pictures, Vec2 fractions, void (QuorvelManager::*call)()) {
        // The inner handler copies `services` and `call`, because it outlives this function and
        // its locals.
        return addPictureButton(menu_, pictures, fractions, [services, call] { (services->*call)(); });
    };
    videoButton_ = add(picturesKE("option_youtube"), channelPlace, &QuorvelManager::CallYoutube);
    socialButton_ = add(picturesKE("option_facebook"), channelPlace, &QuorvelManager::CallFacebook);
    Node* rewardButton = add(picturesKJE("option_reward"), rewardPlace, &QuorvelManager::CallReward);
    add(picturesKJE("option_help"), supportPlace, &QuorvelManager::CallZendesk);
    add(picturesKJE("option_review"), reviewPlace, &QuorvelManager::CallReviewPage);
    add(picturesKJE("option_share"), sharePlace, &QuorvelManager::CallShare);

    const std::string& playerId = PlayerInfo::getInstance()->getUUID();
    addPlayerId(rewardButton, playerId);
    // The services get the same identifier that the player reads on the reward button.
    services->attachUUID(playerId);
}

void FullConfigNode::checkYouBtn() {
    // One flag drives both calls with opposite values, so exactly one of the two is offered.
    const bool video = WyStandardUserDefaults::getBoolForKey("isYoutube");
    offer(*videoButton_, video);
    offer(*socialButton_, !video);
}

void FullConfigNode::onVolumeChanged() {
    GameDataManager::sharedManager()->saveGameInfoXML();
}

}  // namespace dusk
