/*
 * Checks what the home panel shows and opens for a given hero, progress and clock: stat figures,
 * experience gauge, level locks, the guiding arrow and the free reward countdown. Most tests
 * prepare the state and enter the hub, and those that change it afterwards run frames or refresh
 * the panel before looking. The countdown tests move the wall clock around freeRewardTime, the
 * moment at which the reward falls due.
 */
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "hub/home/SceneMainNode.h"
#include "state/FreeReward.h"
#include "support/HubTest.h"

namespace dusk {
namespace {

using hubGame::hero;

class HomePanel : public HubTest {};

TEST_F(HomePanel, ShowsWhatIsAddedToTheBaseStats) {
    enterHub();
    hero().setStat(Stat::maxLife, 500);
    hero().addStatValue(Stat::maxLife, ValuesType::add, 123);
    hero().addStatValue(Stat::haste, ValuesType::add, 0.17f);
    hero().multipleStatValue(Stat::speed, ValuesType::multiple, 0.75f);
    // The stats changed after the hub was entered, so the panel has to be refreshed. A base of 500
    // plus 123 reads 623 (+123), and a speed factor of 0.75 reads 75% (-25%).
    hub->getHomePanel()->setHeroValue();

    for (const char* text : {"LV.1", "623", "(+123)", "117%", "(+17%)", "75%", "(-25%)"}) {
        EXPECT_TRUE(player.sees(text)) << text;
    }
    EXPECT_EQ(player.find("(-25%)")->getColor(), (Color3{255, 0, 0}));
    // A stat without a bonus must not show an empty one such as (+0).
    EXPECT_FALSE(player.reads("(+0"));
}

TEST_F(HomePanel, TheGaugeIsFilledInProportionToTheExperience) {
    hubGame::setLevel(10);
    hero().setStat(Stat::exp, hero().stat(Stat::needExp) / 4);
    enterHub();
    player.tap("g_talent");
    player.goToBackground();
    player.comeToForeground();
    player.back();

    const Image picture = player.look();
    const auto isFilledAt = [&](int x) { return picture.at(x, 640 - 96).r > 150; };
    // A quarter of the experience puts the edge of the gauge between the probes at 335 and 360;
    // the outer two check its ends.
    EXPECT_TRUE(isFilledAt(110));
    EXPECT_TRUE(isFilledAt(335));
    EXPECT_FALSE(isFilledAt(360));
    EXPECT_FALSE(isFilledAt(1090));
}

TEST_F(HomePanel, DungeonsAndDefenceOpenAtTheirLevels) {
    struct Case {
        int level;
        const char* button;
        std::size_t locks;
        const char* warning;  ///< null when the map opens
    };
    for (const auto& [level, button, locks, warning] : {Case{19, "g_button_label_dungeon", 2, "level 20"},
                                                        {20, "g_button_label_dungeon", 1, nullptr},
                                                        {29, "g_button_label_defence", 1, "level 30"},
                                                        {30, "g_button_label_defence", 0, nullptr}}) {
        SCOPED_TRACE(level);
        hubGame::setLevel(level);
        enterHub();
        EXPECT_EQ(player.findAll("button_select_lock.png").size(), locks);

        tapAndSettle(button);
        EXPECT_EQ(hub->getPanel(), warning ? HubPanel::home : HubPanel::map);
        EXPECT_TRUE(!warning || player.reads(warning));
        if (!warning) continue;

        // Its own button closes it as the back key does, and gives the hub its input back.
        tapAndSettle("g_close");
        EXPECT_EQ(hub->getTopPopup(), nullptr);
        EXPECT_TRUE(hub->isTouchEnabled());
    }
}

TEST_F(HomePanel, TheArrowPointsTheWayUntilTheFifthStageIsCleared) {
    for (const int cleared : {4, 5}) {
        hubGame::clearStages(StageKind::normal, cleared);
        enterHub();
        EXPECT_EQ(player.sees("applyArrow.png"), cleared == 4);
    }
}

TEST_F(HomePanel, TheFreeRewardCountsDownHalfAnHour) {
    enterHub();
    player.tap("g_btn_free");
    EXPECT_TRUE(player.sees("30:00") || player.sees("29:59"));
    EXPECT_NE(hub->getTopPopup(), nullptr);

    // Entering again starts without the popup that the first tap opened.
    enterHub();
    // At 59 seconds before the due time the button reads 00:59, and tapping it opens nothing.
    clocks::setWall(freeRewardTime - 59);
    player.frames();
    tapAndSettle("00:59");
    EXPECT_EQ(hub->getTopPopup(), nullptr);

    clocks::setWall(freeRewardTime);
    player.frames();
    EXPECT_TRUE(player.sees("g_btn_free"));
}

TEST_F(HomePanel, AfterTheClockWentBackTheFreeRewardWaitsNoLongerThanHalfAnHour) {
    enterHub();
    tapAndSettle("g_btn_free");
    backAndSettle();
    // Uncapped, the wait would grow by the 5000 seconds the clock lost. It must read 30:00
    // instead, and run out after freeRewardWait seconds of the new time.
    clocks::setWall(clocks::wall() - 5000);
    player.frames();
    EXPECT_TRUE(player.sees("30:00"));

    clocks::setWall(clocks::wall() + freeRewardWait - 1);
    player.frames();
    EXPECT_TRUE(player.sees("00:01"));
    clocks::setWall(clocks::wall() + 1);
    player.frames();
    EXPECT_TRUE(player.sees("g_btn_free"));
}

TEST_F(HomePanel, AFullBagKeepsTheFreeRewardWaiting) {
    hubGame::fillBag(Inventory::cellCount);
    enterHub();
    tapAndSettle("g_btn_free");
    EXPECT_TRUE(player.sees("g_shop_need_inven_alert"));
    // The due time must not lie in the future: a refused reward does not start a new wait.
    EXPECT_LE(freeRewardTime, clocks::wall());
}

}  // namespace
}  // namespace dusk
