/*
 * Tests the hub scene as a whole: which panel a tab opens, which popup takes input, when the game
 * is saved, and how the player leaves and comes back. Many tests open something, close it and then
 * call takesInput, which taps a tab to prove that no popup still holds the input. Messages
 * recorded by the fake Java side show saves, adverts and store pages. Popups fade in and out, so
 * settling between steps matters: a key pressed during a fade is a case of its own.
 */
#include "engine/net/HttpClient.h"
#include "engine/settings/SettingsStore.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/transition/WyFadeTransition.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/scene/TabMenuItem.h"
#include "hub/shop/ShopLayer.h"
#include "platform/more/MoreScene.h"
#include "popup/CloseLayer.h"
#include "state/save/GameDataManager.h"
#include "support/HubTest.h"
#include "support/MoreGamesServer.h"

namespace dusk {
namespace {

using Message = FakeJava::Type;

class HubScene : public HubTest {
protected:
    // Saves are counted by the cloud save messages sent to the Java side, so tests compare against
    // a count taken beforehand.
    int saves() const { return java.count(Message::storeCloudSave); }
    static bool isLeaving() { return WyFadeTransition::sharedManager()->isChanging(); }

    /// Whether a tab reacts. Ends on the home panel.
    bool takesInput() {
        // Needs the home panel to be showing. With the talents already open, the first tap would
        // lead home and the answer would be false.
        player.tap("g_talent");
        if (hub->getPanel() != HubPanel::talents) return false;
        player.tap("g_talent");
        return true;
    }

    // The notice is added hidden and has to be opened by the test. It passes itself to the
    // callback as sender, so the hub closes this notice whatever lies on top.
    CloseLayer* addNotice(int z) {
        auto* notice = CloseLayer::create([this](Node* sender) { hub->closePopup(static_cast<PopUpLayer*>(sender)); });
        return addHidden(hub, notice, z);
    }
};

TEST_F(HubScene, TabsOpenTheirPagesAndTheOpenOneLeadsHome) {
    enterHub();
    EXPECT_EQ(audio.music, "bgm_status.ogg");
    EXPECT_EQ(java.sent(Message::sceneEntered).back().value, OSConverter::enteredHub);

    for (const auto& [tab, panel] : {std::pair{"g_equip", HubPanel::items},
                                     {"g_hero", HubPanel::spells},
                                     {"g_hire", HubPanel::companions},
                                     {"g_talent", HubPanel::talents}}) {
        player.tap(tab);
        EXPECT_EQ(hub->getPanel(), panel) << tab;
        EXPECT_EQ(player.findAll("tab_on.png").size(), 1u) << tab;
        EXPECT_FALSE(player.sees("g_btn_shop")) << tab;
    }

    player.tap("g_talent");
    EXPECT_EQ(hub->getPanel(), HubPanel::home);
    EXPECT_FALSE(player.sees("tab_on.png"));
    EXPECT_TRUE(player.sees("g_btn_shop"));

    // The shop button is not one of the tabs. Selecting it as one must leave the home panel in
    // place.
    hub->selectTab(player.find("g_btn_shop"));
    EXPECT_TRUE(player.sees("g_button_label_stage"));
}

TEST_F(HubScene, TheHeroTabRemembersWhichOfItsPagesWasShownLast) {
    enterHub();
    player.tap("g_hero");
    player.tap("g_shop_tab_costumes");
    player.tap("g_hero");
    EXPECT_EQ(hub->getPanel(), HubPanel::home);

    player.tap("g_hero");
    EXPECT_EQ(hub->getPanel(), HubPanel::costumes);
}

TEST_F(HubScene, AnInertTabNeitherReactsNorIsReset) {
    enterHub();
    hub->getHeroTab()->setSelectedIndex(TabMenuItem::inert);
    player.tap("g_hero");
    EXPECT_EQ(hub->getPanel(), HubPanel::home);

    player.tap("g_equip");
    // Going home resets the tab that was open. The inert hero tab must keep its state through
    // that.
    player.back();
    EXPECT_EQ(hub->getHeroTab()->getSelectedIndex(), TabMenuItem::inert);
}

TEST_F(HubScene, OpeningAPageClearsOnlyItsOwnNewMark) {
    auto& marks = GameDataManager::sharedManager()->newMarks;
    // Marks not named here become false, so just the companion and spell marks are set when the
    // hub is entered.
    marks = {.companion = true, .spell = true};
    enterHub();
    player.tap("g_hero");

    EXPECT_FALSE(hub->getHeroTab()->hasNewMark());
    EXPECT_FALSE(marks.spell);
    EXPECT_TRUE(hub->getCompanionsTab()->hasNewMark());
    EXPECT_TRUE(marks.companion);
}

TEST_F(HubScene, OnlyTheTopPopupTakesInputAndIsDrawnInFront) {
    enterHub();
    // The notice opened first gets the higher z on purpose. The later one must still be drawn in
    // front, so the order of opening decides and not the z given here.
    CloseLayer* lower = addNotice(StatusScene::popupZ + 1);
    CloseLayer* upper = addNotice(StatusScene::popupZ);
    for (CloseLayer* notice : {lower, upper}) {
        hub->openPopup(notice);
        player.settle();
    }
    EXPECT_FALSE(takesInput());
    EXPECT_FALSE(lower->getMenu()->isEnabled());
    EXPECT_EQ(hub->getSortedChildren().back().get(), upper);

    player.back();
    EXPECT_FALSE(lower->getMenu()->isEnabled()) << "not before the upper one has faded";
    player.settle();
    EXPECT_FALSE(takesInput());

    // The upper notice is gone by now, so this closes the lower one, and only then does the hub
    // react again.
    tapAndSettle("g_close");
    EXPECT_TRUE(takesInput());
}

TEST_F(HubScene, InputComesBackHoweverAPopupCloses) {
    enterHub();
    CloseLayer* notice = addNotice(StatusScene::popupZ);
    // The third way presses back again while the notice is already fading out. The last one hides
    // the notice directly, without asking the hub to close it, and the hub must still take its
    // input back.
    const std::function<void()> ways[] = {
        [&] { player.tap("g_close"); },
        [&] { player.back(); },
        [&] { player.back(), player.back(); },
        [&] { notice->setAnimateVisible(false); },
    };
    for (const auto& close : ways) {
        hub->openPopup(notice);
        player.back();  // too early: it is still fading in
        player.settle();
        ASSERT_EQ(hub->getTopPopup(), notice);

        close();
        player.settle();
        EXPECT_EQ(hub->getTopPopup(), nullptr);
        EXPECT_TRUE(takesInput());
    }
}

TEST_F(HubScene, TheBackKeyClosesEachOfTheHubsOwnPopups) {
    enterHub();
    for (const char* button : {"g_btn_shop", "gold_icon_frame.png", "button_option.png", "button_gamecenter.png",
                               "g_button_label_dungeon", "g_button_label_defence", "g_button_label_expedition"}) {
        tapAndSettle(button);
        EXPECT_NE(hub->getTopPopup(), nullptr) << button;
        backAndSettle();
        EXPECT_TRUE(takesInput()) << button;
    }
}

TEST_F(HubScene, TheShortageWarningLeadsToTheShopUnlessLeftByTheBackKey) {
    enterHub();
    hub->togglePurchaseWarning(Stat::cash);
    player.settle();
    EXPECT_TRUE(player.sees("g_shop_need_cash_alert"));
    // The back key just dismisses the warning. Its own button, tried below with gold, leads on to
    // the shop at the tab of the currency that is short.
    backAndSettle();
    EXPECT_TRUE(takesInput());

    hub->togglePurchaseWarning(Stat::gold);
    player.settle();
    tapAndSettle("g_close");
    ASSERT_EQ(hub->getTopPopup(), hub->getShop());
    EXPECT_EQ(hub->getShop()->getTab(), ShopLayer::Tab::gold);
    EXPECT_FALSE(takesInput());
}

TEST_F(HubScene, BackLeadsHomeAndFromThereSavesAndLeavesOnce) {
    SettingsStore::getInstance()->setBoolForKey("isfront", true);
    enterHub();
    player.tap("g_button_label_stage");
    EXPECT_FALSE(player.sees("g_talent"));
    player.tap("button_back.png");
    EXPECT_TRUE(takesInput());

    const int before = saves();
    // The second press arrives while the scene is already changing and must cause neither another
    // save nor another advert.
    player.back();
    player.back();
    EXPECT_TRUE(isLeaving());
    EXPECT_EQ(WyFadeTransition::sharedManager()->getReservedClassType(), ReservedClassType::profile);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(java.count(Message::showInterstitial), 1);
}

TEST_F(HubScene, LeavingFreesTheHubWithEveryPageThatWasOpened) {
    hubGame::advance();
    enterHub();
    for (const char* button : {"g_equip", "g_hero", "g_shop_tab_costumes", "g_hire", "g_talent"}) player.tap(button);
    player.back();
    // These references keep both nodes alive after the scene has gone, so that they can still be
    // examined.
    const RefPtr<Node> page = hub->getItemsPage();
    const RefPtr<Node> layer = hub;
    // An action that would wait 1000 seconds is still pending when the hub is left, and leaving
    // has to cancel it.
    page->runAfter(1000, [] {});

    player.back();
    player.wait(3);
    // A count of 1 means that the test holds the last reference. Anything higher would be a leak,
    // such as a callback that still owns the hub.
    EXPECT_EQ(layer->getReferenceCount(), 1);
    EXPECT_EQ(page->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(GameDataManager::sharedManager()->refreshCallback);
}

TEST_F(HubScene, SavesOnceAMinute) {
    enterHub();
    const int before = saves();
    hubGame::setGold(4321);
    // The checks fall at 59, 61 and 121 seconds, on either side of the first minute and just after
    // the second.
    player.wait(59);
    EXPECT_EQ(saves(), before);
    player.wait(2);
    EXPECT_EQ(saves(), before + 1);
    player.wait(60);
    EXPECT_EQ(saves(), before + 2);

    reloadFromDisk();
    EXPECT_TRUE(player.sees("4321"));
}

TEST_F(HubScene, TutorialsComeOneAfterAnotherAndOnlyOnce) {
    hubGame::setTutorialsSeen(false);
    hubGame::setLevel(20);
    hubGame::clearStages(StageKind::normal, 1);
    enterHub();
    player.settle();

    EXPECT_TRUE(player.sees("g_tutorial_1_1_3"));
    tapAndSettle("g_confirm");
    player.settle();
    EXPECT_TRUE(player.sees("g_dungeon_open_alert"));

    // Hammering the key neither skips a step nor leaves the hub between two.
    for (int frame = 0; frame < 30; ++frame) player.back();
    player.settle();
    EXPECT_FALSE(isLeaving());

    // Confirms the tutorials that remain, three at most, so that a popup which never closes cannot
    // hang the test.
    for (int step = 0; step < 3 && hub->getTopPopup(); ++step) {
        tapAndSettle("g_confirm");
        player.settle();
    }
    // The talents have an explanation of their own, shown when their page is first opened.
    tapAndSettle("g_talent");
    EXPECT_TRUE(player.sees("g_confirm"));

    enterHub();
    EXPECT_TRUE(takesInput());
}

TEST_F(HubScene, AnExplanationHandsOverToTheActionThatRaisedIt) {
    enterHub();
    // Reset only after the hub was entered, so that no tutorial due on entry covers the button.
    hubGame::setTutorialsSeen(false);
    tapAndSettle("g_button_label_expedition");
    EXPECT_TRUE(player.sees("g_expd_info"));

    tapAndSettle("g_confirm");
    player.settle();
    // Confirming must replace the explanation with the popup the tap was meant for, without a
    // second tap.
    EXPECT_FALSE(player.sees("g_expd_info"));
    EXPECT_NE(hub->getTopPopup(), nullptr);
}

TEST_F(HubScene, AsksForAReviewWhenNoTutorialIsDueAndNeverAfterOne) {
    SettingsStore& settings = *SettingsStore::getInstance();
    settings.setIntegerForKey("firstReview", 1);
    settings.setIntegerForKey("secondReview", 1);
    hubGame::setTutorialsSeen(false);
    hubGame::setLevel(20);
    enterHub();
    player.settle();
    // The request is due by its settings, but a waiting tutorial goes first.
    EXPECT_FALSE(player.sees("g_review_explain"));

    hubGame::setTutorialsSeen(true);
    enterHub();
    player.settle();
    tapAndSettle("g_yes");
    EXPECT_EQ(java.count(Message::openStorePage), 1);

    enterHub();
    EXPECT_TRUE(takesInput());
}

TEST_F(HubScene, MoreGamesOpensTheStoreWhileItsOwnPageIsNotReady) {
    enterHub();
    tapAndSettle("g_btn_moregames");
    EXPECT_EQ(java.count(Message::openPublisherPage), 1);
    EXPECT_TRUE(takesInput());
}

TEST_F(HubScene, TheMoreGamesPageLeadsBackToAHubThatCanOpenItAgain) {
    MoreGamesServer server;
    // Frames run until the icon list is there. The loop also ends once the client is idle, so a
    // failed download cannot keep it going.
    server.startService(java);
    while (!MoreManager::getInstance()->getIconlist() && !HttpClient::getInstance()->isIdle()) player.frames();
    enterHub();
    ZoAudioEngine::sharedEngine()->moveTo(player.scene());

    // The second visit shows that the first one left the hub, its button and its music in working
    // order.
    for (int visit = 0; visit < 2; ++visit) {
        tapAndSettle("g_btn_moregames");
        ASSERT_TRUE(player.findNode<MoreScene>());
        EXPECT_EQ(audio.music, "");

        backAndSettle();
        ASSERT_TRUE(player.findNode<StatusScene>());
        EXPECT_EQ(audio.music, "bgm_status.ogg");
    }
}

}  // namespace
}  // namespace dusk
