/*
 * Tests the manager that exchanges messages with the Java side: achievements, sign-in, ads,
 * prices, purchases and cloud saves. FakeJava records what the game sends and delivers answers as
 * the platform would, so a test calls a service, answers it and compares the recorded messages.
 * Counters are kept in a file, which some tests damage or read again, and answers meant for a
 * screen reach it only in later frames.
 */
#include "platform/QuorvelManager.h"

#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "platform/AndroidConverter.h"
#include "support/FakeJava.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Answer = FakeJava::Answer;
using Message = FakeJava::Message;
using Type = FakeJava::Type;

class Services : public testing::Test {
protected:
    // Hands over the recorded messages and empties the record, so that the next check sees only
    // what came after.
    std::vector<Message> takeMessages() { return std::exchange(java.messages, {}); }

    FakeJava java;
    QuorvelManager& services = *QuorvelManager::getInstance();
};

TEST_F(Services, ReportsAnAchievementUntilItIsConfirmedButStepsEveryTime) {
    const std::string bag = Achieve::VarToStr(ACHIEVE_TYPE::fullBag);
    const std::string level = Achieve::VarToStr(ACHIEVE_TYPE::heroLevel);
    services.setAchieveSlot(ACHIEVE_TYPE::fullBag, 0);
    services.setAchieveSlot(ACHIEVE_TYPE::heroLevel, 12, 0);
    services.setAchieveSlot(ACHIEVE_TYPE::none, 0);
    const Message steps{Type::setAchievementSteps, {level}, 12};

    services.CallAchieve();
    // Not signed in yet, so the progress is reported and a sign-in is requested in place of the
    // achievement screen.
    EXPECT_THAT(takeMessages(),
                ElementsAre(steps, Message{Type::unlockAchievement, {bag}}, Message{Type::signIn, {}, 15}));

    // Confirms both achievements and one unknown id. The unlock is then not sent again, but the
    // steps are, confirmed or not.
    for (const std::string& id : {bag, level, std::string("none")}) java.confirmAchievement(id);
    java.answer(Answer::signedIn);
    services.CallAchieve();
    EXPECT_THAT(takeMessages(), ElementsAre(steps, steps, Message{Type::showAchievements}));
}

TEST_F(Services, KeepsTheBestOfAllSlotsInAFile) {
    const ACHIEVE_TYPE type = ACHIEVE_TYPE::heroLevel;
    services.setAchieveSlot(type, 5, 0);
    services.setAchieveSlot(type, 3, 1);
    // The overall value is the highest of the slots, so 3 in slot 1 does not lower the 5 from slot
    // 0.
    EXPECT_EQ(services.getAchieve(type), 5);
    services.setAchieveSlot(type, 7, 2);

    // The file holds the text followed by one null character, which a reader has to expect.
    EXPECT_EQ(files::read(files::writablePath("achieve")), Achieve::countersText() + '\0');
    // Empties the counters in memory, so that the values below must come from the file.
    Achieve::replaceCounters("{}");
    Achieve::LoadAchieveJson();
    EXPECT_EQ(services.getAchieveSlot(type, 1), 3);
    EXPECT_EQ(services.getAchieve(type), 7);
}

TEST_F(Services, ReadsDamagedCountersAsZero) {
    const std::string member = "{\"" + Achieve::VarToStr(ACHIEVE_TYPE::world1) + "\": ";
    // A member without a value, a string, an array, a number too large for an integer, and a file
    // whose root is not an object.
    for (const std::string& text : {member, member + "\"9\"}", member + "[9]}", member + "9e99}", std::string("[9]")}) {
        files::writeSafely(files::writablePath("achieve"), text);
        Achieve::LoadAchieveJson();
        EXPECT_EQ(services.getAchieve(ACHIEVE_TYPE::world1), 0) << text;
    }
}

TEST_F(Services, SignsOutAtOnceOnlyThroughTheToggle) {
    int changes = 0;
    services.signNotifications().attachEvent("test", [&] { ++changes; });
    java.answer(Answer::signedIn);

    // This only sends the message; the state remains signed in. The toggle below sends it too and
    // also changes the state at once.
    services.CallSignOut();
    EXPECT_TRUE(services.getIsSign());
    services.CallSign();
    EXPECT_FALSE(services.getIsSign());
    EXPECT_EQ(java.count(Type::signOut), 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(Services, APurchaseEndsInterstitialsForGood) {
    // The same number with another kind of answer must not count as a purchase, so the ad is still
    // shown.
    java.answer(Answer::prices, 2, "not a purchase");
    services.CallFrontMob();
    EXPECT_THAT(takeMessages(), ElementsAre(Message{Type::showInterstitial}));

    java.answer(Answer::purchased, 2, "order");
    services.CallFrontMob();
    // A new manager has no memory of the purchase and must learn of it from what was stored.
    QuorvelManager restarted;
    restarted.CallFrontMob();
    EXPECT_THAT(java.messages, IsEmpty());
}

TEST_F(Services, AppendsPricesAndIgnoresAnswersThatNobodyCanTake) {
    // Empty parts between separators are kept so that the positions of the prices hold. The second
    // answer adds to the list and does not replace it.
    java.answer(Answer::prices, "₩1,100||€2");
    java.answer(Answer::prices, "$3");

    // Calls the native entry point directly with a null string, which must add no price.
    Java_com_quorvel_utils_JNIManager_recvMsgChar(java.env(), nullptr, static_cast<int>(Answer::prices), nullptr);
    // An unknown kind and answers without a receiver must pass without any effect.
    java.answer(Answer{99}, "unknown");
    java.answer(Answer::purchaseFailed);
    java.answer(Answer::consumeFailed);
    java.answer(Answer::rewardedVideoEnded, 8);
    java.answer(Answer::supportReward, "-1");
    EXPECT_THAT(services.getPriceDivide(), ElementsAre("₩1,100", "", "€2", "$3"));
}

TEST_F(Services, DefersAnswersForScreensToTheirNode) {
    Director& director = Director::getInstance();
    Scene* scene = Scene::create();
    director.replaceScene(scene);
    director.runFrame(0);
    std::vector<std::string> heard;
    services.setRewardedVideoReceiver(scene, [&](int value) { heard.push_back(std::to_string(value)); });
    services.setSupportRewardReceiver(scene, [&](const std::string& text) { heard.push_back(text); });
    // Clearing for another node must leave the scene's receivers in place.
    services.clearReceivers(Node::create());

    java.answer(Answer::rewardedVideoEnded, 8);
    java.answer(Answer::supportReward, "-1");
    // The receivers are not called from within the answer, but from a later frame.
    EXPECT_THAT(heard, IsEmpty());
    // After 0.08 seconds the support reward has arrived, while the video answer waits longer.
    for (int i = 0; i < 2; ++i) director.runFrame(0.04f);
    EXPECT_THAT(heard, ElementsAre("-1"));

    // Removing the receivers stops the new reward "50", but the video answer, already on its way,
    // is still delivered within the next 0.12 seconds.
    services.clearReceivers(scene);
    java.answer(Answer::supportReward, "50");
    for (int i = 0; i < 3; ++i) director.runFrame(0.04f);
    EXPECT_THAT(heard, ElementsAre("-1", "8"));
}

TEST_F(Services, UsesUpTheReadyVideoEvenForAnUnknownKind) {
    std::vector<bool> readiness;
    services.adNotifications().attachEvent("test", [&] { readiness.push_back(services.isRewardedVideoReady()); });

    java.answer(Answer::rewardedVideoReady);
    // No ad is shown for this kind, yet the ready video counts as used and the listeners are told.
    services.CallRewardMob(3);
    EXPECT_THAT(readiness, ElementsAre(true, false));
    EXPECT_THAT(java.messages, IsEmpty());
}

TEST_F(Services, CarriesTheCountersInTheCloudSave) {
    std::vector<std::string> received;
    // Records the text and accepts only "slots", so the test can see both what was passed on and
    // how a refusal is treated.
    const auto load = [&](const std::string& text) { return received.emplace_back(text) == "slots"; };
    services.setSaveCallbacks({.loadGameDataStorage = load, .saveGameDataStorage = [] { return "slots"; }});
    services.setLeaderBoard(LEADERBOARD_TYPE::dungeon, 40);
    services.SaveStorage();
    const std::string cloud = java.sent(Type::storeCloudSave).at(0).texts.at(0);
    // Lowers the local value, so that a later 40 can only come from the cloud text.
    services.setLeaderBoard(LEADERBOARD_TYPE::dungeon, 1);

    // Without the marker nothing reaches the callback. In the second text the callback refuses the
    // game data, and in the third the counters are cut short; the local counters survive all
    // three.
    for (const char* damaged : {"no marker", "refused&^|DCV{}", "slots&^|DCV{\"cut"})
        java.answer(Answer::cloudSave, damaged);
    EXPECT_EQ(services.getLeaderBoard(LEADERBOARD_TYPE::dungeon), 1);

    java.answer(Answer::cloudSave, cloud);
    // Reads the file again, which shows that the restored counters were also written to disk.
    Achieve::LoadAchieveJson();
    EXPECT_EQ(services.getLeaderBoard(LEADERBOARD_TYPE::dungeon), 40);
    EXPECT_THAT(received, ElementsAre("refused", "slots", "slots"));
}

}  // namespace
}  // namespace dusk
