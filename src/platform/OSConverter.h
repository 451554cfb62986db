#pragma once

#include <string>
#include <string_view>

namespace dusk {

/// The bridge to the publisher's Java code: numbered messages out, numbered answers back, all on the engine's thread.
///
/// A message that the Java side cannot take is dropped, and so is an answer with an unknown number.
class OSConverter {
public:
    /// The numbers are the protocol. A comment names the arguments that a message carries.
    enum class MESSAGE_TYPE {
        purchase = 0,  ///< product index
        showBanner = 2,
        hideBanner = 3,
        showMiddleAd = 4,
        hideMiddleAd = 5,
        showInterstitial = 6,
        showRewardedVideo = 7,  ///< 8 + kind
        openStorePage = 11,     ///< package id
        openPublisherPage = 12,
        signIn = 13,  ///< nothing, or the message to follow up with
        signOut = 14,
        showAchievements = 15,
        unlockAchievement = 16,  ///< achievement id
        showLeaderboards = 17,
        submitScore = 18,     ///< leaderboard id, score
        analyticsEvent = 19,  ///< event, name, value
        openFacebook = 20,
        openYoutube = 21,
        openHelpDesk = 22,
        askSupportReward = 23,  ///< player id
        share = 24,
        setAchievementSteps = 26,  ///< achievement id, steps
        storeCloudSave = 27,       ///< the cloud-save text
        timedAnalyticsEvent = 29,  ///< event, "Timestamp", local time, name, value
        introEnded = 31,
        sceneEntered = 32,  ///< `enteredBattle` or `enteredHub`
        facebookTutorial = 33,
        facebookAchievement = 34,
        facebookAchievementUnlocked = 35,
    };
    static constexpr int enteredHub = 0;
    static constexpr int enteredBattle = 1;

    enum class Answer {
        purchased = 0,           ///< product index, order id
        prices = 1,              ///< price texts separated by "|"
        rewardedVideoEnded = 7,  ///< a value for the screen that asked
        signedIn = 13,
        signedOut = 14,
        supportReward = 23,  ///< "-1" or an amount of cash
        rewardedVideoReady = 25,
        cloudSave = 28,  ///< the cloud-save text
        purchaseFailed = 36,
        purchasePending = 37,  ///< order id
        consumeFailed = 38,
    };

    static OSConverter* getInstance();

    void sendMsg(MESSAGE_TYPE type) const;
    void sendMsg(MESSAGE_TYPE type, int value) const;
    void sendMsg(MESSAGE_TYPE type, std::string_view text) const;
    void sendMsg(MESSAGE_TYPE type, std::string_view text, int value) const;
    void sendMsg(MESSAGE_TYPE type, std::string_view first, std::string_view second, int value) const;
    void sendMsg(MESSAGE_TYPE type, std::string_view first, std::string_view second, std::string_view third,
                 std::string_view fourth, int value) const;

    /// The device's language; "" when the Java side does not say.
    std::string getLanguage() const;
    /// The device's country; "def" when the Java side does not say.
    std::string getNational() const;

    void recvMsg(Answer answer) const;
    void recvMsg(Answer answer, int value) const;
    void recvMsg(Answer answer, const std::string& text) const;
    void recvMsg(Answer answer, int value, const std::string& text) const;
    void callbackAchievement(const std::string& id) const;
};

/// Sends a message through the one converter.
template <class... Arguments>
void sendToJava(OSConverter::MESSAGE_TYPE type, const Arguments&... arguments) {
    OSConverter::getInstance()->sendMsg(type, arguments...);
}

}  // namespace dusk
