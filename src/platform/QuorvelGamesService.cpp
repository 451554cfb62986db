/*
 * Keeps the sign-in flag in the settings store, stores achievement and leaderboard counters
 * through `Achieve`, and reports them to the games service as messages. A value stored for one
 * slot also raises the counter over all slots when it is higher. `checkAchieve` sends earned
 * achievements again on each call, until `onAchieve` marks those without steps as confirmed.
 */
#include "platform/QuorvelManager.h"

#include "engine/settings/SettingsStore.h"
#include "platform/OSConverter.h"

// The part of QuorvelManager that deals with the games service: signing in, achievements and leaderboards.

namespace dusk {
namespace {

using Message = OSConverter::MESSAGE_TYPE;

constexpr std::string_view signedInKey = "isSign";

/// The screen of the games service, by way of signing in if need be.
void showServiceScreen(Message screen, bool signedIn) {
    if (signedIn) return sendToJava(screen);
    // The screen's number goes along as the follow-up: asking for the achievements while signed
    // out sends `signIn` with 15.
    sendToJava(Message::signIn, static_cast<int>(screen));
}

std::string counterName(std::string id, int slot) {
    if (slot != QuorvelManager::allSlots) QuorvelManager::attachAchieveNum(id, slot);
    return id;
}

void storeCounter(const std::string& id, int value, int slot) {
    Achieve::setCounter(counterName(id, slot), value);
    // The shared counter keeps the highest value: if it is 50, storing 40 for slot 2 leaves it,
    // and storing 60 raises it. With `allSlots` the line above has already set it, even to a lower
    // value.
    if (Achieve::counter(id) < value) Achieve::setCounter(id, value);
    Achieve::SaveAchieveJson();
}

}  // namespace

bool QuorvelManager::getIsSign() const {
    return SettingsStore::getInstance()->getBoolForKey(signedInKey);
}

void QuorvelManager::setIsSign(bool sign) {
    if (sign) checkAchieve();
    // Stored before the notification, so that an observer who asks `getIsSign` gets the new state.
    SettingsStore::getInstance()->setBoolForKey(signedInKey, sign);
    signNotifications_.notification();
}

void QuorvelManager::CallSign() {
    const bool wasSignedIn = getIsSign();
    sendToJava(wasSignedIn ? Message::signOut : Message::signIn);
    // The flag flips at once and without a notification. The answer from the Java side sets it
    // again through `setIsSign`, which does notify.
    SettingsStore::getInstance()->setBoolForKey(signedInKey, !wasSignedIn);
}

void QuorvelManager::CallSignIn() {
    if (!getIsSign()) CallSign();
}

void QuorvelManager::CallSignOut() {
    // Unlike `CallSign`, this leaves the flag alone until the `signedOut` answer arrives.
    if (getIsSign()) sendToJava(Message::signOut);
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
        // Step achievements are not confirmed by `onAchieve`, so their current count goes out each
        // time.
        if (counter <= 0 || confirmed_[index]) continue;

        if (Achieve::isStepAchieve(type)) {
            sendToJava(Message::setAchievementSteps, Achieve::VarToStr(type), counter);
        } else {
            sendToJava(Message::unlockAchievement, Achieve::VarToStr(type));
        }
    }
}

void QuorvelManager::checkLeadeBoard() {
    for (int index = 0; index < LeaderBoard::count; ++index) {
        const LEADERBOARD_TYPE type{index};
        sendToJava(Message::submitScore, LeaderBoard::VarToStr(type), getLeaderBoard(type));
    }
}

void QuorvelManager::onAchieve(std::string_view id) {
    const ACHIEVE_TYPE type = Achieve::StrToVar(id);
    // `none` has the value 30, one past the last achievement, and must not be used as an index.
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
    // Slot 2 turns "abc" into "2_abc", the form that `Achieve::removeSlotCounters` searches for.
    id = std::to_string(slot) + "_" + id;
}

}  // namespace dusk
