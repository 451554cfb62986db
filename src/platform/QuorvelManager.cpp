#include "platform/QuorvelManager.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"
#include "engine/settings/SettingsStore.h"
#include "platform/OSConverter.h"
#include "platform/PlatformText.h"

namespace dusk {
namespace {

using Message = OSConverter::MESSAGE_TYPE;

constexpr std::string_view signedInKey = "isSign";
constexpr std::string_view interstitialsKey = "isshowfront";
constexpr std::string_view ownPackage = "com.quorvel.tembrook";
/// Stands between the save manager's text and the counters in a cloud save.
constexpr std::string_view countersMarker = "&^|DCV";

constexpr int videoKindCount = 3;
constexpr int firstVideoKindCode = 8;
constexpr float videoAnswerDelay = 0.1f;

template <class... Arguments>
void send(Message message, const Arguments&... arguments) {
    OSConverter::getInstance()->sendMsg(message, arguments...);
}

/// The screen of the games service, by way of signing in if need be.
void showServiceScreen(Message screen, bool signedIn) {
    if (signedIn) return send(screen);
    send(Message::signIn, static_cast<int>(screen));
}

std::string counterName(std::string id, int slot) {
    if (slot != QuorvelManager::allSlots) QuorvelManager::attachAchieveNum(id, slot);
    return id;
}

void storeCounter(const std::string& id, int value, int slot) {
    Achieve::setCounter(counterName(id, slot), value);
    if (Achieve::counter(id) < value) Achieve::setCounter(id, value);
    Achieve::SaveAchieveJson();
}

std::string localTimeText() {
    const auto now = static_cast<std::time_t>(clocks::wall());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local)};
}

}  // namespace

QuorvelManager* QuorvelManager::getInstance() {
    static Immortal<QuorvelManager> instance;
    return instance.get();
}

QuorvelManager::QuorvelManager()
    : interstitialsAllowed_(SettingsStore::getInstance()->getBoolForKey(interstitialsKey, true)) {}

// Answers for screens

void QuorvelManager::setRewardedVideoReceiver(Node* node, std::function<void(int)> callback) {
    rewardedVideoReceiver_ = {node, std::move(callback)};
}

void QuorvelManager::setSupportRewardReceiver(Node* node, std::function<void(const std::string&)> callback) {
    supportRewardReceiver_ = {node, std::move(callback)};
}

void QuorvelManager::clearReceivers(const Node* node) {
    if (rewardedVideoReceiver_.node == node) rewardedVideoReceiver_ = {};
    if (supportRewardReceiver_.node == node) supportRewardReceiver_ = {};
}

void QuorvelManager::onRewardedVideoEnded(int value) {
    const auto& [node, callback] = rewardedVideoReceiver_;
    if (node && callback) node->runAfter(videoAnswerDelay, std::bind_front(callback, value));
}

void QuorvelManager::onSupportReward(const std::string& text) {
    const auto& [node, callback] = supportRewardReceiver_;
    if (node && callback) node->runAfter(0, std::bind_front(callback, text));
}

// Ads

void QuorvelManager::CallFrontMob() {
    if (interstitialsAllowed_) send(Message::showInterstitial);
}

void QuorvelManager::CallRewardMob(int kind) {
    rewardedVideoReady_ = false;
    adNotifications_.notification();
    if (kind >= 0 && kind < videoKindCount) send(Message::showRewardedVideo, firstVideoKindCode + kind);
}

void QuorvelManager::CallBannerMob(bool show) {
    send(show ? Message::showBanner : Message::hideBanner);
}

void QuorvelManager::CallMiddleMob(bool show) {
    send(show ? Message::showMiddleAd : Message::hideMiddleAd);
}

void QuorvelManager::onRewardedVideoReady() {
    rewardedVideoReady_ = true;
    adNotifications_.notification();
}

// Games service

bool QuorvelManager::getIsSign() const {
    return SettingsStore::getInstance()->getBoolForKey(signedInKey);
}

void QuorvelManager::setIsSign(bool sign) {
    if (sign) checkAchieve();
    SettingsStore::getInstance()->setBoolForKey(signedInKey, sign);
    signNotifications_.notification();
}

void QuorvelManager::CallSign() {
    const bool wasSignedIn = getIsSign();
    send(wasSignedIn ? Message::signOut : Message::signIn);
    SettingsStore::getInstance()->setBoolForKey(signedInKey, !wasSignedIn);
}

void QuorvelManager::CallSignIn() {
    if (!getIsSign()) CallSign();
}

void QuorvelManager::CallSignOut() {
    if (getIsSign()) send(Message::signOut);
}

void QuorvelManager::CallAchieve() {
    checkAchieve();
    showServiceScreen(Message::showAchievements, getIsSign());
}

void QuorvelManager::CallLeaderBoard() {
    checkLeadeBoard();
    showServiceScreen(Message::showLeaderboards, getIsSign());
}

void QuorvelManager::checkAchieve() {
    for (int index = 0; index < Achieve::count; ++index) {
        const ACHIEVE_TYPE type{index};
        const int counter = getAchieve(type);
        if (counter <= 0 || confirmed_[index]) continue;

        if (Achieve::isStepAchieve(type)) {
            send(Message::setAchievementSteps, Achieve::VarToStr(type), counter);
        } else {
            send(Message::unlockAchievement, Achieve::VarToStr(type));
        }
    }
}

void QuorvelManager::checkLeadeBoard() {
    for (int index = 0; index < LeaderBoard::count; ++index) {
        const LEADERBOARD_TYPE type{index};
        send(Message::submitScore, LeaderBoard::VarToStr(type), getLeaderBoard(type));
    }
}

void QuorvelManager::onAchieve(std::string_view id) {
    const ACHIEVE_TYPE type = Achieve::StrToVar(id);
    if (type != ACHIEVE_TYPE::none && !Achieve::isStepAchieve(type)) confirmed_[static_cast<int>(type)] = true;
}

int QuorvelManager::getAchieve(ACHIEVE_TYPE type) const {
    return getAchieveSlot(type, allSlots);
}

int QuorvelManager::getAchieveSlot(ACHIEVE_TYPE type, int slot) const {
    return Achieve::counter(counterName(Achieve::VarToStr(type), slot));
}

void QuorvelManager::setAchieve(ACHIEVE_TYPE type, int value) {
    setAchieveSlot(type, value, allSlots);
}

void QuorvelManager::setAchieveSlot(ACHIEVE_TYPE type, int value, int slot) {
    storeCounter(Achieve::VarToStr(type), value, slot);
}

int QuorvelManager::getLeaderBoard(LEADERBOARD_TYPE type) const {
    return Achieve::counter(LeaderBoard::VarToStr(type));
}

void QuorvelManager::setLeaderBoard(LEADERBOARD_TYPE type, int value) {
    setLeaderBoardSlot(type, value, allSlots);
}

void QuorvelManager::setLeaderBoardSlot(LEADERBOARD_TYPE type, int value, int slot) {
    storeCounter(LeaderBoard::VarToStr(type), value, slot);
}

void QuorvelManager::attachAchieveNum(std::string& id, int slot) {
    id = std::to_string(slot) + "_" + id;
}

// Purchases

void QuorvelManager::CallBuyPackage(int index) {
    send(Message::purchase, index);
}

void QuorvelManager::BuyPackage(int index, const std::string& orderId) {
    SettingsStore::getInstance()->setBoolForKey(interstitialsKey, false);
    interstitialsAllowed_ = false;
    if (saveCallbacks_.usePurchaseCash) saveCallbacks_.usePurchaseCash(index, orderId);
}

void QuorvelManager::PendPackage(const std::string& orderId) {
    if (saveCallbacks_.pendingPurchase) saveCallbacks_.pendingPurchase(orderId);
}

void QuorvelManager::FailPackage() {
    if (saveCallbacks_.failPurchaseCash) saveCallbacks_.failPurchaseCash();
}

void QuorvelManager::onConsumeFailed() {
    if (saveCallbacks_.failConsumeCash) saveCallbacks_.failConsumeCash();
}

void QuorvelManager::setPrice(std::string_view text) {
    for (std::string& price : splitAtBars(text)) prices_.push_back(std::move(price));
}

// Cloud save

void QuorvelManager::SaveStorage() {
    if (!saveCallbacks_.saveGameDataStorage) return;

    std::string text = saveCallbacks_.saveGameDataStorage();
    send(Message::storeCloudSave, text.append(countersMarker).append(Achieve::countersText()));
}

void QuorvelManager::LoadStorage(std::string_view text) {
    const std::size_t marker = text.find(countersMarker);
    if (!saveCallbacks_.loadGameDataStorage || marker == text.npos) return;

    if (!saveCallbacks_.loadGameDataStorage(std::string(text.substr(0, marker)))) return;
    if (Achieve::replaceCounters(text.substr(marker + countersMarker.size()))) Achieve::SaveAchieveJson();
}

// Pages and analytics

void QuorvelManager::CallYoutube() {
    send(Message::openYoutube);
}
void QuorvelManager::CallFacebook() {
    send(Message::openFacebook);
}
void QuorvelManager::CallZendesk() {
    send(Message::openHelpDesk);
}
void QuorvelManager::CallShare() {
    send(Message::share);
}
void QuorvelManager::CallReward() {
    send(Message::askSupportReward, playerId_);
}
void QuorvelManager::CallReviewPage() {
    CallOtherGame(ownPackage);
}
void QuorvelManager::CallMoreCompany() {
    send(Message::openPublisherPage);
}
void QuorvelManager::CallOtherGame(std::string_view package) {
    send(Message::openStorePage, package);
}

void QuorvelManager::SendAnalyticesWithTimestemp(std::string_view event, std::string_view name, int value) {
    send(Message::timedAnalyticsEvent, event, "Timestamp", localTimeText(), name, value);
}

void QuorvelManager::SendAnalytics(std::string_view event, std::string_view name, int value) {
    send(Message::analyticsEvent, event, name, value);
}

void QuorvelManager::SendFacebookEvent(FACEBOOK_EVENT event) {
    send(Message{static_cast<int>(Message::facebookTutorial) + static_cast<int>(event)});
}

std::string QuorvelManager::getLanguage() const {
    return OSConverter::getInstance()->getLanguage();
}

std::string QuorvelManager::getNational() const {
    return OSConverter::getInstance()->getNational();
}

}  // namespace dusk
