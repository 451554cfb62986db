/*
 * Checks what survives between launches of the game, with each launch block playing one visit to a
 * save slot. Only saved data and the advanced clock link the blocks, so their order matters.
 */
#include "engine/core/Clock.h"
#include "state/save/GameDataManager.h"
#include "support/HubTest.h"
#include "support/Launch.h"

namespace dusk {
namespace {

using namespace hubGame;
using Answer = FakeJava::Answer;

/// One launch of the game, up to the hub of a slot.
struct Visit : HubTest {
    explicit Visit(int slot) {
        GameDataManager::sharedManager()->selectSlot(slot);
        GameDataManager::sharedManager()->loadDictToGame();
        setTutorialsSeen(true);
        enterHub();
    }
    // The test base class leaves TestBody abstract, so this empty one lets a Visit be created as a
    // plain object inside a launch.
    void TestBody() override {}

    using HubTest::java, HubTest::player, HubTest::tapAndSettle;
};

TEST(ShopRestart, APendingPackReachesTheSlotThatPaidExactlyOnce) {
    launch([] {
        Visit visit(1);
        setCash(5);
        visit.tapAndSettle("g_btn_shop");
        visit.tapAndSettle("shop_bt_ruby4.png");
        visit.java.answer(Answer::purchasePending, "order");
        visit.player.frames();
        EXPECT_EQ(cash(), 5);
    });
    launch([] {
        Visit visit(0);
        setCash(0);
        visit.java.answer(Answer::purchased, 3, "order");
        visit.player.frames();
        EXPECT_EQ(cash(), 0);
    });
    // The same answer gave slot 0 nothing, while slot 1, which ordered the pack, goes from 5 to 5
    // + 3600 = 3605.
    launch([] {
        Visit visit(1);
        visit.java.answer(Answer::purchased, 3, "order");
        visit.player.frames();
        EXPECT_EQ(cash(), 3605);
    });
}

TEST(ShopRestart, TheFreeRewardCountsDownWhileTheGameIsClosed) {
    launch([] {
        Visit visit(0);
        visit.tapAndSettle("g_btn_free");
        visit.player.tap("reward_box_cover.png");
    });
    // Of the 30 minutes to wait, 20:30 have passed and about 9:30 remain, hence the text 09:.
    clocks::advance(20 * 60 + 30);
    launch([] {
        Visit visit(0);
        EXPECT_TRUE(visit.player.reads("09:"));
        EXPECT_FALSE(visit.player.sees("g_btn_free"));
    });
    clocks::advance(10 * 60);
    launch([] { EXPECT_TRUE(Visit(0).player.sees("g_btn_free")); });
}

}  // namespace
}  // namespace dusk
