#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EventNotification.h"
#include "platform/Achieve.h"

namespace dusk {

class Node;

enum class FACEBOOK_EVENT { tutorial, achievement, achievementUnlocked };

/// The game's one entry to the publisher's services behind the bridge: ads, the games service, purchases, the cloud
/// save, analytics and web pages. It is also the mailbox through which the Java side's answers reach the save
/// manager and the screens; an answer for which nobody registered is dropped.
class QuorvelManager {
public:
    /// What the save manager registers at launch.
    struct SaveCallbacks {
        std::function<void(int index, const std::string& orderId)> usePurchaseCash;
        std::function<void()> failPurchaseCash;
        std::function<void(const std::string& orderId)> pendingPurchase;
        std::function<void()> failConsumeCash;
        /// Answers false for a text that it cannot take.
        std::function<bool(const std::string& text)> loadGameDataStorage;
        std::function<std::string()> saveGameDataStorage;
    };

    /// In place of a slot: the value over all slots.
    static constexpr int allSlots = -1;

    static QuorvelManager* getInstance();
    QuorvelManager();

    void setSaveCallbacks(SaveCallbacks callbacks) { saveCallbacks_ = std::move(callbacks); }

    // Answers for screens. They run as an action on `node`, so they wait while it is out of the running scene.
    // The node is not kept alive: it calls `clearReceivers(this)` when it is destroyed, at the latest.

    /// `callback` runs 0.1 s after a rewarded video has ended.
    void setRewardedVideoReceiver(Node* node, std::function<void(int)> callback);
    /// `callback` gets the support desk's answer to `CallReward`: "-1" or an amount of cash.
    void setSupportRewardReceiver(Node* node, std::function<void(const std::string&)> callback);
    /// Drops what `node` registered, and leaves alone what another node has registered since.
    void clearReceivers(const Node* node);

    // Ads

    /// Shows an interstitial, unless the player has ever bought something.
    void CallFrontMob();
    /// Uses up the ready video, and shows it when `kind` is 0 to 2.
    void CallRewardMob(int kind);
    void CallBannerMob(bool show);
    void CallMiddleMob(bool show);
    bool isRewardedVideoReady() const { return rewardedVideoReady_; }
    /// Fired when a rewarded video becomes ready and when one is asked for.
    EventNotification& adNotifications() { return adNotifications_; }

    // Games service

    bool getIsSign() const;
    void setIsSign(bool sign);
    /// Signs in or out, whichever the player is not.
    void CallSign();
    void CallSignIn();
    void CallSignOut();
    /// These two report what is counted and show the service's screen, signing in first if need be.
    void CallAchieve();
    void CallLeaderBoard();
    /// Fired whenever the Java side reports a sign-in or a sign-out.
    EventNotification& signNotifications() { return signNotifications_; }
    /// Kept for the hub's "please sign in" popup, which no answer asks for yet.
    void setNeedSignCallback(std::function<void()> callback) { needSignCallback_ = std::move(callback); }

    /// Reports every counted achievement that the service has not confirmed during this run.
    void checkAchieve();
    void checkLeadeBoard();
    /// The service confirms an unlock.
    void onAchieve(std::string_view id);

    int getAchieve(ACHIEVE_TYPE type) const;
    int getAchieveSlot(ACHIEVE_TYPE type, int slot) const;
    void setAchieve(ACHIEVE_TYPE type, int value = 1);
    /// Sets the slot's counter, raises the one over all slots to it, and saves the counters.
    void setAchieveSlot(ACHIEVE_TYPE type, int value, int slot);
    void setAchieveSlot(ACHIEVE_TYPE type, int slot) { setAchieveSlot(type, 1, slot); }
    int getLeaderBoard(LEADERBOARD_TYPE type) const;
    void setLeaderBoard(LEADERBOARD_TYPE type, int value);
    void setLeaderBoardSlot(LEADERBOARD_TYPE type, int value, int slot);
    /// Turns an id into the name of its counter for one slot.
    static void attachAchieveNum(std::string& id, int slot);

    // Purchases

    void CallBuyPackage(int index);
    /// A purchase succeeded. From then on there are no interstitials.
    void BuyPackage(int index, const std::string& orderId);
    void PendPackage(const std::string& orderId);
    void FailPackage();
    /// Appends the prices in `text`, which are separated by "|".
    void setPrice(std::string_view text);
    std::vector<std::string> getPriceDivide() const { return prices_; }

    // Cloud save

    /// Sends the save manager's text with the counters behind it.
    void SaveStorage();
    /// Hands a received cloud save to the save manager and, unless that refuses it, takes its counters.
    void LoadStorage(std::string_view text);

    // Pages and analytics

    void CallYoutube();
    void CallFacebook();
    void CallZendesk();
    void CallShare();
    /// Names the player to `CallReward`.
    void attachUUID(std::string playerId) { playerId_ = std::move(playerId); }
    void CallReward();
    void CallReviewPage();
    void CallMoreCompany();
    void CallOtherGame(std::string_view package);
    void SendAnalyticesWithTimestemp(std::string_view event, std::string_view name, int value);
    void SendAnalytics(std::string_view event, std::string_view name, int value);
    void SendFacebookEvent(FACEBOOK_EVENT event);

    std::string getLanguage() const;
    std::string getNational() const;
    /// For a menu item that is shown but does nothing.
    void DummyFunc() {}

    // The remaining answers, for the bridge.

    void onRewardedVideoReady();
    void onRewardedVideoEnded(int value);
    void onSupportReward(const std::string& text);
    void onConsumeFailed();

private:
    template <class Argument>
    struct Receiver {
        Node* node = nullptr;
        std::function<void(Argument)> callback;
    };

    bool rewardedVideoReady_ = false;
    bool interstitialsAllowed_;
    std::array<bool, Achieve::count> confirmed_{};
    std::vector<std::string> prices_;
    std::string playerId_;
    EventNotification signNotifications_;
    EventNotification adNotifications_;
    Receiver<int> rewardedVideoReceiver_;
    Receiver<const std::string&> supportRewardReceiver_;
    std::function<void()> needSignCallback_;
    SaveCallbacks saveCallbacks_;
};

}  // namespace dusk
