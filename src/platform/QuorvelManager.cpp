/*
 * Sends the game's requests for ads, purchases, cloud saves, pages and analytics to the Java side
 * and passes the answers back. Answers meant for a screen go to a receiver tied to a node, and
 * `clearReceivers` ends that tie. Answers about purchases and cloud saves go to the save
 * callbacks, and one that is not set is skipped. Observers of the ad state are notified after the
 * ready flag changes.
 */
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

constexpr std::string_view interstitialsKey = "isshowfront";
constexpr std::string_view ownPackage = "com.quorvel.tembrook";
/// Stands between the save manager's text and the counters in a cloud save.
constexpr std::string_view countersMarker = "&^|DCV";

constexpr int videoKindCount = 3;
constexpr int firstVideoKindCode = 8;
constexpr float videoAnswerDelay = 0.1f;

std::string localTimeText() {
    const auto now = static_cast<std::time_t>(clocks::wall());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // `strftime` returns the length it wrote, which sets the string's size. A date with a
    // four-digit year takes 19 characters, well within the buffer.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local)};
}

}  // namespace

QuorvelManager* QuorvelManager::getInstance() {
    static Immortal<QuorvelManager> instance;
    return instance.get();
}

// Interstitials are allowed until `BuyPackage` stores false. The member mirrors the setting, so
// `CallFrontMob` need not read the store.
QuorvelManager::QuorvelManager()
    : interstitialsAllowed_(SettingsStore::getInstance()->getBoolForKey(interstitialsKey, true)) {}

// Answers for screens

void QuorvelManager::setRewardedVideoReceiver(Node* node, std::function<void(int)> callback) {
    // There is one receiver, so a new screen replaces the one before.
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
    // `bind_front` copies the callback and the value, so a delayed call still works if the
    // receiver is replaced in the meantime.
    if (node && callback) node->runAfter(videoAnswerDelay, std::bind_front(callback, value));
}

void QuorvelManager::onSupportReward(const std::string& text) {
    const auto& [node, callback] = supportRewardReceiver_;
    if (node && callback) node->runAfter(0, std::bind_front(callback, text));
}

// Ads

void QuorvelManager::CallFrontMob() {
    if (interstitialsAllowed_) sendToJava(Message::showInterstitial);
}

void QuorvelManager::CallRewardMob(int kind) {
    // Cleared before the notification, so observers already see that no video is ready.
    // `onRewardedVideoReady` sets it again.
    rewardedVideoReady_ = false;
    adNotifications_.notification();
    // Kinds 0 to 2 go out as 8 to 10; for another kind no message is sent.
    if (kind >= 0 && kind < videoKindCount) sendToJava(Message::showRewardedVideo, firstVideoKindCode + kind);
}

void QuorvelManager::CallBannerMob(bool show) {
    sendToJava(show ? Message::showBanner : Message::hideBanner);
}

void QuorvelManager::CallMiddleMob(bool show) {
    sendToJava(show ? Message::showMiddleAd : Message::hideMiddleAd);
}

void QuorvelManager::onRewardedVideoReady() {
    rewardedVideoReady_ = true;
    adNotifications_.notification();
}

// Purchases

void QuorvelManager::CallBuyPackage(int index) {
    sendToJava(Message::purchase, index);
}

void QuorvelManager::BuyPackage(int index, const std::string& orderId) {
    // A purchase of any product turns interstitials off, in the store for later runs and in the
    // member for this one, whether or not a callback is set.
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
    // Empty pieces between bars are kept, so later prices do not shift: "1||3" adds three entries.
    for (std::string& price : splitAtBars(text)) prices_.push_back(std::move(price));
}

// Cloud save

void QuorvelManager::SaveStorage() {
    // Without the game's own data nothing is sent, so a text with counters alone cannot take the
    // place of a full cloud save.
    if (!saveCallbacks_.saveGameDataStorage) return;

    std::string text = saveCallbacks_.saveGameDataStorage();
    sendToJava(Message::storeCloudSave, text.append(countersMarker).append(Achieve::countersText()));
}

void QuorvelManager::LoadStorage(std::string_view text) {
    // The first marker divides the text, so the save manager's part must not contain it. In
    // "abc&^|DCV{}" it stands at 3, the game data is "abc" and the counters start at 9.
    const std::size_t marker = text.find(countersMarker);
    if (!saveCallbacks_.loadGameDataStorage || marker == text.npos) return;

    // The game data goes first: if it is refused, the counters stay as they were. The counters'
    // file is written only once their text has been accepted.
    if (!saveCallbacks_.loadGameDataStorage(std::string(text.substr(0, marker)))) return;
    if (Achieve::replaceCounters(text.substr(marker + countersMarker.size()))) Achieve::SaveAchieveJson();
}

// Pages and analytics

void QuorvelManager::CallYoutube() {
    sendToJava(Message::openYoutube);
}
void QuorvelManager::CallFacebook() {
    sendToJava(Message::openFacebook);
}
void QuorvelManager::CallZendesk() {
    sendToJava(Message::openHelpDesk);
}
void QuorvelManager::CallShare() {
    sendToJava(Message::share);
}
void QuorvelManager::CallReward() {
    sendToJava(Message::askSupportReward, playerId_);
}
void QuorvelManager::CallReviewPage() {
    CallOtherGame(ownPackage);
}
void QuorvelManager::CallMoreCompany() {
    sendToJava(Message::openPublisherPage);
}
void QuorvelManager::CallOtherGame(std::string_view package) {
    sendToJava(Message::openStorePage, package);
}

void QuorvelManager::SendAnalyticesWithTimestemp(std::string_view event, std::string_view name, int value) {
    // The four texts and the number select the longest `sendMsg` overload. The time is a temporary
    // string that lives until this call returns.
    sendToJava(Message::timedAnalyticsEvent, event, "Timestamp", localTimeText(), name, value);
}

void QuorvelManager::SendAnalytics(std::string_view event, std::string_view name, int value) {
    sendToJava(Message::analyticsEvent, event, name, value);
}

void QuorvelManager::SendFacebookEvent(FACEBOOK_EVENT event) {
    // The event's value is an offset from 33, so 1 becomes 34, `facebookAchievement`. The events
    // must therefore keep the same order as the Facebook messages, and those must stay
    // consecutive.
    sendToJava(Message{static_cast<int>(Message::facebookTutorial) + static_cast<int>(event)});
}

std::string QuorvelManager::getLanguage() const {
    return OSConverter::getInstance()->getLanguage();
}

std::string QuorvelManager::getNational() const {
    return OSConverter::getInstance()->getNational();
}

}  // namespace dusk
