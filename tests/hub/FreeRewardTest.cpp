/*
 * Plays the free reward popup through simulated taps and checks which boxes open and what reaches
 * the bag, the purse and the save. Answers sent through the fake Java side stand in for the
 * rewarded video: one says a video is ready, another that it has ended. A round enters the hub,
 * taps the free button and chooses a box; a watched video then allows one more. The fixture looks
 * the boxes up in the panel on each call, so an index means child order.
 */
#include <fmt/core.h>

#include "data/items/ItemGroup.h"
#include "engine/core/Clock.h"
#include "hub/home/SceneMainNode.h"
#include "hub/rewards/FreeRewardItemLayer.h"
#include "hub/rewards/RewardBoxSprite.h"
#include "state/items/ExItemManager.h"
#include "support/HubTest.h"

namespace dusk {
namespace {

using namespace hubGame;
using Answer = FakeJava::Answer;

class FreeReward : public HubTest {
protected:
    FreeRewardItemLayer* popup() { return hub->getHomePanel()->getFreeRewardLayer(); }

    std::vector<RewardBoxSprite*> boxes() {
        std::vector<RewardBoxSprite*> found;
        for (const auto& child : popup()->getPanel()->getChildren()) {
            if (auto* box = dynamic_cast<RewardBoxSprite*>(child.get())) found.push_back(box);
        }
        return found;
    }

    int openedCount() { return static_cast<int>(std::ranges::count_if(boxes(), &RewardBoxSprite::isOpened)); }
    static int itemCount() { return static_cast<int>(ExItemManager::get().items().size()); }

    // Moves the clock by 1800 seconds, then runs frames so that the hub can notice the new time
    // before the next tap.
    void waitForTheNext() {
        clocks::advance(30 * 60);
        player.frames();
    }

    void choose(int index) {
        player.tap(boxes()[index]);
        player.wait(2.5f);
    }

    // The ready answer has to come before the tap, because without it the button requests no
    // video. The ended answer then grants the next choice.
    void watchVideo() {
        java.answer(Answer::rewardedVideoReady);
        player.frames();
        player.tap("g_reward_againchoice");
        java.answer(Answer::rewardedVideoEnded, 0);
        player.settle();
    }
};

TEST_F(FreeReward, GivesOneBoxAndKeepsNothingOfTheOthers) {
    enterHub();
    const int itemsBefore = itemCount();
    tapAndSettle("g_btn_free");
    // Box 0 may hold no item. Box 1 is taken in that case and must hold one, since its name is
    // read at once.
    const int pick = boxes()[0]->getItem() ? 0 : 1;
    const std::string name = boxes()[pick]->getItem()->displayName;

    // The back key must not close the popup before a box has been chosen.
    backAndSettle();
    ASSERT_TRUE(popup()->isVisible());
    player.tap(boxes()[pick]);
    choose(2);
    choose(2);
    EXPECT_EQ(openedCount(), 1);
    EXPECT_TRUE(player.sees(name));

    backAndSettle();
    EXPECT_EQ(hub->getTopPopup(), nullptr);
    EXPECT_EQ(itemCount(), itemsBefore + 1);

    // A video that ends after the popup has closed must not grant another choice.
    java.answer(Answer::rewardedVideoEnded, 0);
    player.settle();
    choose(2);
    EXPECT_EQ(openedCount(), 1);

    reloadFromDisk();
    EXPECT_EQ(itemCount(), itemsBefore + 1);
    EXPECT_FALSE(player.sees("g_btn_free"));
}

TEST_F(FreeReward, EachVideoOpensAnotherBoxAndTheButtonReturnsNextTime) {
    enterHub();
    tapAndSettle("g_btn_free");
    choose(0);
    player.tap("g_reward_againchoice");
    EXPECT_EQ(java.count(FakeJava::Type::showRewardedVideo), 0);

    watchVideo();
    // Box 0 is already open, so tapping it must not use up the choice the video earned; box 1
    // still opens afterwards.
    choose(0);
    EXPECT_TRUE(player.sees("g_select_reward"));
    choose(1);
    watchVideo();
    choose(2);
    EXPECT_EQ(openedCount(), 3);
    EXPECT_FALSE(player.sees("g_reward_againchoice"));

    tapAndSettle("g_confirm");
    waitForTheNext();
    tapAndSettle("g_btn_free");
    choose(1);
    watchVideo();
    choose(0);
    EXPECT_EQ(openedCount(), 2);
}

TEST_F(FreeReward, AFullBagStopsTheVideo) {
    // One cell stays free for the first box. Its item fills the bag, so the request for a video
    // meets a full one.
    fillBag(Inventory::cellCount - 1);
    enterHub();
    tapAndSettle("g_btn_free");
    choose(boxes()[0]->getItem() ? 0 : 1);

    java.answer(Answer::rewardedVideoReady);
    player.frames();
    tapAndSettle("g_reward_againchoice");
    EXPECT_TRUE(player.sees("g_shop_need_inven_alert"));
    EXPECT_EQ(java.count(FakeJava::Type::showRewardedVideo), 0);

    backAndSettle();
    tapAndSettle("g_confirm");
    EXPECT_EQ(hub->getTopPopup(), nullptr);
}

TEST_F(FreeReward, ALevelWithoutItemsGivesCash) {
    ItemGroup::timeItemGroup.set(1, nullptr);
    setCash(0);
    enterHub();
    tapAndSettle("g_btn_free");
    for (RewardBoxSprite* box : boxes()) EXPECT_EQ(box->getItem(), nullptr);

    choose(1);

    EXPECT_GE(cash(), 30);
    EXPECT_LE(cash(), 50);
    EXPECT_TRUE(player.sees(fmt::format("Rubies {}", cash())));
}

TEST_F(FreeReward, AnItemThatNoLongerFitsTheBagIsPaidInGold) {
    enterHub();
    tapAndSettle("g_btn_free");
    const int pick = boxes()[0]->getItem() ? 0 : 1;
    const ExItem item = *boxes()[pick]->getItem();
    // Filled only after the popup is open, because a full bag would keep it from opening at all.
    fillBag(Inventory::cellCount);
    setGold(0);

    choose(pick);

    EXPECT_EQ(gold(), static_cast<int>(item.price));
    EXPECT_TRUE(player.sees(item.displayName));
}

TEST_F(FreeReward, ShowsEveryStepInEveryLanguage) {
    advance();
    for (const char* language : languages) {
        setLanguage(language);
        enterHub();
        // Each round takes a reward and so starts the wait again; without this step the next
        // language would find a countdown instead of the button.
        waitForTheNext();
        tapAndSettle("g_btn_free");
        player.screenshot(fmt::format("free_closed_{}", language));
        choose(0);
        watchVideo();
        player.screenshot(fmt::format("free_again_{}", language));
        java.answer(Answer::rewardedVideoReady);
        choose(2);
        EXPECT_TRUE(player.sees("g_reward_againchoice"));
        player.screenshot(fmt::format("free_open_{}", language));
    }
}

}  // namespace
}  // namespace dusk
