// Pausing, reviving and the ways out of a stage.

#include "HudTest.h"
#include "battle/GameScene.h"
#include "battle/hud/controls/ReviveButtons.h"
#include "data/text/GlobalString.h"
#include "engine/core/Random.h"
#include "engine/input/NotificationCenter.h"
#include "engine/settings/SettingsStore.h"
#include "hub/shop/ShopLayer.h"
#include "platform/BackgroundCallback.h"
#include "state/save/SlotKeys.h"
#include "support/GameTest.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

// These are the English images, so tests that use them need the game to run in English. The
// constants are also compared as pointers, which works as long as both sides come from here.
constexpr const char* retryButton = "option_retry_en.png";
constexpr const char* returnButton = "option_menu_en.png";
constexpr const char* manualButton = "option_manual_en.png";

// Gives the tests a hero of level 30 with a known amount of gold, and helpers to pause, die, win
// and read back the save. Gold serves as the marker for what an exit did with the player's
// progress.
class HudExits : public HudTest {
protected:
    // The two amounts must differ: afterwards 40000 means the old save and 41000 means that the
    // earnings were kept.
    static constexpr int savedGold = 40000;
    static constexpr int earnedGold = 41000;

    HudExits() {
        hubGame::setLevel(30);
        hubGame::setGold(savedGold);
        SettingsStore::getInstance()->setBoolForKey("isfront", true);
    }

    /// The player has earned some gold since the last save.
    void enterAndEarn(int number, StageKind kind) {
        // The order matters. Entering the stage leaves the first amount in the save, and the
        // second is set only in the running game, so it reaches the disk only if something saves
        // later.
        hubGame::setGold(savedGold);
        enterQuietly(number, kind);
        hubGame::setGold(earnedGold);
    }

    static int goldOnDisk() {
        // The file is loaded again before reading, so the result is what was last saved and not
        // what the running game holds.
        GameDataManager::sharedManager()->loadFileToDict();
        return GameDataManager::sharedManager()->getGameDictionaryIntValue(slotKey::gold);
    }

    // Counts all ads since the test began, so a test with several exits has to expect a growing
    // number.
    int frontAds() const { return java.count(FakeJava::Type::showInterstitial); }
    bool menuIsOpen() const { return player.sees(retryButton); }
    // Needs a scene that holds a shop layer. The layer is there while the shop is closed too, so
    // callers ask isVisible() to learn whether it is open.
    ShopLayer& shop() const { return *player.findNode<ShopLayer>(); }

    void chooseInMenu(const char* button) {
        tapAndSettle("button_pause.png");
        tapAndSettle(button);
        // This tap is not followed by settling, so the caller can watch the scene change or the
        // restart that it sets off.
        player.tap("g_yes");
    }

    void dieAndWaitFor(const char* name) {
        // He cannot be hurt just after he has risen.
        ASSERT_TRUE(player.waitUntil([this] { return !hero().has(Stat::invincible); }));
        battleGame::kill(hero());
        player.waitFor(name, 2);
        player.settle();
    }

    /// Wins a floor and taps through the stage-end screen, up to the question or the scene change after it.
    void clearFloor(int floor) {
        enterAndEarn(floor, StageKind::dungeon);
        win();
        for (int taps = 0; taps < 40; ++taps) {
            player.wait(1);
            const char* wanted = player.sees("g_confirm") ? "g_confirm" : "reward_box_cover.png";
            player.sees(wanted) ? player.tap(wanted) : player.tap({600, 600});
            // The tap needs frames to take effect before the screen is judged.
            player.frames(2);
            if (player.sees("g_dungeon_continue_q") || WyFadeTransition::sharedManager()->isChanging()) return;
        }
        FAIL() << "the stage-end screen does not end";
    }
};

TEST_F(HudExits, TheButtonTheBackKeyAndTheBackgroundPauseWithoutRestartingTheMusic) {
    enterQuietly();
    EXPECT_EQ(audio.music, world.currentStage.stage->music);
    // A marker that no track is named after: starting any music would overwrite it, so finding it
    // at the end proves that the music was left alone.
    audio.music = "playing on";
    const std::function<void()> ways[] = {[&] { player.tap("button_pause.png"); }, [&] { player.back(); },
                                          [] { NotificationCenter::post(NotificationCenter::cameToBackground); }};
    for (const auto& pause : ways) {
        pause();
        // Taken before the menu has settled, so even its opening may not cost any game time. The
        // drag on the pad must not move the clock either.
        const float pausedAt = world.gameTime;
        player.settle();
        EXPECT_TRUE(menuIsOpen());
        player.drag(padCenter, padCenter + Vec2{50, 0});
        EXPECT_EQ(world.gameTime, pausedAt);

        tapAndSettle("button_rect_close.png");
        EXPECT_FALSE(menuIsOpen());
        EXPECT_GT(world.gameTime, pausedAt);
    }
    EXPECT_EQ(audio.music, "playing on");
}

TEST_F(HudExits, TheBackKeyClosesOneThingAtATime) {
    enterQuietly();
    backAndSettle();
    for (const char* button : {returnButton, retryButton, manualButton}) {
        SCOPED_TRACE(button);
        tapAndSettle(button);
        // A button either asks for confirmation above the menu or replaces the menu by something
        // else. In both cases one press of the back key has to lead back to the menu, with the
        // game still paused.
        ASSERT_TRUE(player.sees("g_yes") || !menuIsOpen());
        backAndSettle();
        EXPECT_TRUE(menuIsOpen());
        EXPECT_FALSE(player.sees("g_yes"));
        EXPECT_EQ(world.state, WorldState::paused);
    }
    backAndSettle();
    EXPECT_EQ(world.state, WorldState::playing);
}

TEST_F(HudExits, ALostStageIsSavedAndCanBeRetriedInPlace) {
    enterAndEarn(plainStage, StageKind::normal);
    player.wait(3);
    battleGame::kill(*world.ownCrystal);
    player.waitFor("st_start_fail_effect.png", 2);
    EXPECT_EQ(audio.music, "ui_stage_gameover.ogg");
    // The earnings are on disk before the player has chosen anything.
    EXPECT_EQ(goldOnDisk(), earnedGold);
    player.waitFor("g_hitDied", 2);
    // The back key must not dismiss the defeat popup; the retry button is still needed below.
    backAndSettle();

    tapAndSettle("g_retry");
    EXPECT_EQ(world.state, WorldState::playing);
    EXPECT_LT(world.gameTime, 1);
    EXPECT_TRUE(world.ownCrystal->isAlive());
    EXPECT_FALSE(player.sees("g_hitDied") || player.sees("st_start_fail_effect.png"));
    EXPECT_EQ(audio.music, world.currentStage.stage->music);
    EXPECT_EQ(frontAds(), 1);
    // The restarted stage has to accept input again, not merely look fresh.
    player.press(skillButton(0));
    EXPECT_TRUE(world.pressedSkill);
    player.release();

    battleGame::kill(*world.ownCrystal);
    player.waitFor("g_hitDied", 4);
    player.settle();
    player.tap("g_check");
    expectSceneChange(ReservedClassType::hub);
}

TEST_F(HudExits, ALostDefenceIsRetriedFromItsFirstWaveWithoutAnAd) {
    enterBattle(1, StageKind::defence);
    // Moves on from the first wave, so that seeing wave 1 after the retry proves a restart.
    world.nextWave();
    battleGame::kill(*world.ownCrystal);
    player.waitFor("g_hitDied", 4);
    player.settle();

    tapAndSettle("g_retry");
    EXPECT_EQ(world.state, WorldState::playing);
    EXPECT_FALSE(player.sees("g_hitDied"));
    EXPECT_TRUE(player.sees("wave_num_1.png"));
    EXPECT_EQ(frontAds(), 0);
}

TEST_F(HudExits, EachExitFromTheMenuSavesReloadsOrDoesNeither) {
    // For each exit, the gold expected in the running game and in the save, after entering with
    // 40000 saved and 41000 in hand. A plain stage saves, giving 41000 twice. A dungeon reloads,
    // giving 40000 twice. Leaving a defence does neither, so 41000 stays in hand and 40000 on
    // disk, while retrying it saves.
    const struct {
        StageKind kind;
        const char* button;
        int live;
        int onDisk;
    } exits[] = {
        {StageKind::normal, returnButton, earnedGold, earnedGold},
        {StageKind::normal, retryButton, earnedGold, earnedGold},
        {StageKind::dungeon, returnButton, savedGold, savedGold},
        {StageKind::dungeon, retryButton, savedGold, savedGold},
        {StageKind::defence, returnButton, earnedGold, savedGold},
        {StageKind::defence, retryButton, earnedGold, earnedGold},
    };
    int ads = 0;
    for (const auto& [kind, button, live, onDisk] : exits) {
        SCOPED_TRACE(fmt::format("kind {}, {}", static_cast<int>(kind), button));
        enterAndEarn(plainStage, kind);
        // Remembered to prove that a retry starts the same stage and not another one.
        const Stage* stage = world.currentStage.stage;
        player.wait(2);
        chooseInMenu(button);

        if (button == returnButton) {
            expectSceneChange(ReservedClassType::hub);
            EXPECT_FALSE(world.stageEndLayer || world.damageNumbers);
        } else {
            player.settle();
            EXPECT_EQ(world.state, WorldState::playing);
            EXPECT_EQ(world.currentStage.stage, stage);
            EXPECT_LT(world.gameTime, 1);
            EXPECT_FALSE(menuIsOpen());
        }
        // The live amount is checked before goldOnDisk() loads the file again.
        EXPECT_EQ(hubGame::gold(), live);
        EXPECT_EQ(goldOnDisk(), onDisk);
        // Every exit shows exactly one ad, so the total grows by one per row.
        EXPECT_EQ(frontAds(), ++ads);
    }
}

TEST_F(HudExits, LeavingADungeonCostsItsContinuePoint) {
    // Both values are set, so there is a continue point that leaving can clear.
    world.dungeonContinue[0] = world.dungeonFloor = 2;
    enterQuietly(3, StageKind::dungeon);
    chooseInMenu(returnButton);
    expectSceneChange(ReservedClassType::hub);
    EXPECT_EQ(world.dungeonContinue[0], World::noStage);
}

TEST_F(HudExits, PayingCutsTheWaitShortAndCostsMoreEachTime) {
    hubGame::setCash(500);
    enterQuietly();

    dieAndWaitFor("g_revive_fee");
    EXPECT_TRUE(player.reads("\n5000") && player.reads("\n50"));
    tapAndSettle("gold_s.png");
    EXPECT_TRUE(hero().isAlive());
    EXPECT_EQ(hubGame::gold(), savedGold - 5000);

    dieAndWaitFor("g_revive_fee");
    tapAndSettle("ruby_s.png");
    EXPECT_TRUE(hero().isAlive());
    // The second revive costs 100 rubies, twice the 50 of the first: 500 - 100 = 400. Paid revives
    // count together whatever the currency, so after one in gold and one in rubies the third offer
    // asks 3 * 5000 = 15000 gold.
    EXPECT_EQ(hubGame::cash(), 400);

    // Unpaid, the offer ends halfway and he rises by himself.
    dieAndWaitFor("g_revive_fee");
    EXPECT_TRUE(player.reads("\n15000"));
    ASSERT_TRUE(player.waitUntil([&] { return !player.sees("g_revive_fee"); }));
    EXPECT_TRUE(player.sees("g_revive"));
    ASSERT_TRUE(player.waitUntil([&] { return !player.sees("g_revive"); }));
    EXPECT_TRUE(hero().isAlive());

    // The 25th paid revive would cost 125000 gold or 1250 rubies if the fee kept growing by the
    // same step. It has stopped at 20 steps: 100000 and 1000.
    hero().setStat(Stat::paidRevives, 24);
    EXPECT_EQ(checkReviveFee(Stat::gold), 100000);
    EXPECT_EQ(checkReviveFee(Stat::cash), 1000);
}

TEST_F(HudExits, TooLittleMoneyOpensTheShopOnItsTabAndPauses) {
    hubGame::setGold(10);
    hubGame::setCash(10);
    enterQuietly();
    dieAndWaitFor("g_revive_fee");

    for (const auto& [icon, tab] :
         {std::pair{"gold_s.png", ShopLayer::Tab::gold}, {"ruby_s.png", ShopLayer::Tab::cash}}) {
        tapAndSettle(icon);
        // The back key must leave the shop open; only its close button lets the battle go on. The
        // offer has to outlast the first visit, since the second turn taps the other icon on it.
        backAndSettle();
        EXPECT_TRUE(shop().isVisible());
        EXPECT_EQ(shop().getTab(), tab);
        EXPECT_EQ(world.state, WorldState::paused);
        tapAndSettle("button_rect_close.png");
        EXPECT_EQ(world.state, WorldState::playing);
    }
    // 10 gold and 10 rubies are still there, so nothing was charged.
    EXPECT_EQ(hubGame::gold() + hubGame::cash(), 20);
}

TEST_F(HudExits, ThePayButtonsCannotBePressedThroughTheMenu) {
    enterQuietly();
    dieAndWaitFor("g_revive_fee");
    // The target is made while the button can still be reached, before the back key opens the menu
    // over it. The tap then goes to that place through the menu.
    const Player::Target payWithGold("gold_s.png");
    backAndSettle();

    tapAndSettle(payWithGold);
    EXPECT_EQ(hubGame::gold(), savedGold);
}

TEST_F(HudExits, ADungeonReviveIsPaidInGoldWithADetourThroughTheShop) {
    enterQuietly(3, StageKind::dungeon);
    const int fee = hero().getDungenStageReviveFee();
    // One coin short, so the revive button has to open the shop instead of reviving.
    hubGame::setGold(fee - 1);
    dieAndWaitFor("g_revive_question");
    EXPECT_TRUE(player.reads(std::to_string(fee)));
    const Player::Target giveUp("g_giveUp");

    tapAndSettle("g_revive_caption");
    ASSERT_TRUE(shop().isVisible());
    // Longer than the offer lasts in a running battle, which is about 8 seconds. The offer must
    // survive it, because its countdown stands still while the shop pauses the game.
    player.wait(12);
    // Pressing where the give-up button lies under the shop must not lose the dungeon.
    player.press(giveUp);
    player.release();
    EXPECT_EQ(world.state, WorldState::paused);
    player.settle();
    shop().closeSubLayer();
    player.settle();
    // Stands for a purchase in the shop. The offer has to show the new amount once the shop
    // closes, and paying the fee then leaves 777.
    hubGame::setGold(fee + 777);
    tapAndSettle("button_rect_close.png");
    EXPECT_TRUE(player.reads(std::to_string(fee + 777)));

    tapAndSettle("g_revive_caption");
    EXPECT_TRUE(hero().isAlive());
    EXPECT_EQ(hubGame::gold(), 777);
    const FakeJava::Message report = java.sent(FakeJava::Type::timedAnalyticsEvent).back();
    EXPECT_EQ(report.texts.back(), "Continue");
    EXPECT_EQ(report.value, 1);

    // Outlasts the countdown once more: an offer that was paid for must not end the battle later.
    player.wait(10);
    EXPECT_EQ(world.state, WorldState::playing);
    dieAndWaitFor("g_revive_question");
}

TEST_F(HudExits, GivingUpOrWaitingTooLongLosesTheDungeonForGood) {
    for (const bool givesUp : {true, false}) {
        SCOPED_TRACE(givesUp);
        enterQuietly(3, StageKind::dungeon);
        dieAndWaitFor("g_revive_question");
        if (givesUp) {
            player.tap("g_giveUp");
        } else {
            // The countdown has to run out between 7.5 and 8.2 seconds after the offer has
            // settled.
            player.wait(7.5f);
            EXPECT_EQ(world.state, WorldState::playing);
            player.wait(0.7f);
        }
        EXPECT_EQ(world.state, WorldState::defeatPending);

        player.waitFor("g_dungeon_defeat", 4);
        player.settle();
        EXPECT_FALSE(player.sees("g_retry") || player.sees("g_revive_question"));
        player.tap("g_check");
        expectSceneChange(ReservedClassType::hub);
    }
}

TEST_F(HudExits, AnOfferMakesWayWhenTheFloorIsLostOrTheHeroRisesOtherwise) {
    enterQuietly(3, StageKind::dungeon);
    dieAndWaitFor("g_revive_question");
    // The hero is revived past the offer, without a payment. Waiting 11 seconds then shows that
    // the offer is gone and that its countdown no longer loses the floor.
    hero().revive(300, 400, 1, 1);
    player.wait(11);
    EXPECT_FALSE(player.sees("g_revive_question"));
    EXPECT_EQ(world.state, WorldState::playing);

    dieAndWaitFor("g_revive_question");
    // The floor is lost while the offer is still open, and the defeat popup has to come all the
    // same.
    world.defeat();
    player.waitFor("g_dungeon_defeat", 4);
}

TEST_F(HudExits, AClearedFloorLeadsOnOrBackAndTheTenthStraightToTheHub) {
    clearFloor(1);
    player.settle();
    player.tap("g_dungeon_continue");
    expectSceneChange(ReservedClassType::battle);
    player.frames(3);
    EXPECT_EQ(world.state, WorldState::playing);
    EXPECT_EQ(world.currentStage.stage->number, 2);
    EXPECT_TRUE(GameDataManager::sharedManager()->newMarks.firstEntry);
    EXPECT_EQ(goldOnDisk(), hubGame::gold());

    clearFloor(2);
    player.settle();
    // Read before leaving, so that the check in the hub shows that the reward came along and was
    // not reloaded away.
    const int rewarded = hubGame::gold();
    EXPECT_GT(rewarded, earnedGold);
    player.tap("g_dungeon_back");
    expectSceneChange(ReservedClassType::hub);
    EXPECT_EQ(hubGame::gold(), rewarded);
    EXPECT_EQ(world.dungeonContinue[0], 2);

    // There is no question to answer here: clearFloor() returns because the scene is already
    // changing.
    clearFloor(10);
    expectSceneChange(ReservedClassType::hub);
    EXPECT_EQ(goldOnDisk(), hubGame::gold());
    // One ad for each of the three floors cleared.
    EXPECT_EQ(frontAds(), 3);
}

// Whatever is pressed and whenever, every popup can still be closed and the stage be left.
TEST_F(HudExits, RandomFingersNeverLeaveTheBattleStuck) {
    const char* sights[] = {"button_pause.png", "button_rect_close.png", retryButton,  returnButton, "g_no",
                            "g_retry",          "g_revive_caption",      "gold_s.png", "ruby_s.png", "g_giveUp"};
    // Gives a whole number from 0 to count - 1, provided unit() stays below 1: 0.99 * 40 = 39.6
    // becomes 39.
    const auto pick = [](int count) { return static_cast<int>(random::unit() * static_cast<float>(count)); };
    const auto act = [&] {
        // Of 40 choices, 0 to 3 press the back key and 4 to 9 are rarer events, some of which need
        // the battle to be running. The rest, and events whose condition does not hold, fall
        // through to tapping a random sight, with up to three attempts to find one on screen.
        const int choice = pick(40);
        if (choice < 4) return player.back();
        if (choice == 4) return NotificationCenter::post(NotificationCenter::cameToBackground);
        if (choice == 5) return hubGame::setGold(pick(2) * savedGold);
        if (choice < 8 && world.state == WorldState::playing) return battleGame::kill(hero());
        if (choice == 8 && world.state == WorldState::playing && pick(4) == 0) return world.defeat();
        // Confirms only the question about a retry. The yes button is not among the sights, so
        // random taps do not confirm leaving the stage.
        if (choice == 9 && player.sees("g_game_retry")) return player.tap("g_yes");
        for (int tries = 0; tries < 3; ++tries) {
            if (Node* sight = player.find(sights[pick(std::size(sights))])) return player.tap(sight);
        }
    };

    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Twelve rounds take each of the kinds 0, 1 and 2 four times.
        enterQuietly(plainStage, static_cast<StageKind>(round % 3));
        for (int turn = 0; turn < 200 && !WyFadeTransition::sharedManager()->isChanging(); ++turn) {
            act();
            player.frames(pick(30));
        }
        if (WyFadeTransition::sharedManager()->isChanging()) {
            expectSceneChange(ReservedClassType::hub);
            continue;
        }

        // Works its way from whatever is open to the defeat popup within 30 steps. The shop must
        // be looked at before the paused state: it pauses the game as well, but the back key does
        // not close it.
        for (int tries = 0; tries < 30 && !player.sees("g_check"); ++tries) {
            player.settle();
            if (shop().isVisible()) {
                // An inner layer of the shop has to go first; the close button is tapped only when
                // closeSubLayer() finds none to close.
                if (!shop().closeSubLayer()) player.tap("button_rect_close.png");
            } else if (world.state == WorldState::paused) {
                player.back();
            } else {
                world.defeat();
            }
        }
        player.settle();
        player.tap("g_check");
        expectSceneChange(ReservedClassType::hub);
    }
}

/// Leaves screenshots of the pause, the revives and the ends of a stage in every language to look at.
class HudExitsLook : public HudExits, public testing::WithParamInterface<const char*> {
protected:
    void shoot(const std::string& name) { player.screenshot("battle_" + name + "_" + GetParam()); }
};

TEST_P(HudExitsLook, ShowsThePauseTheRevivesAndTheEnds) {
    setLanguage(GetParam());
    enterQuietly();
    tapAndSettle("button_pause.png");
    shoot("pause");
    // The image name depends on the language under test, so the English constant cannot be used
    // here.
    tapAndSettle(GlobalString::get().getGlobalTypeKJE("option_menu_", ".png"));
    shoot("leave");

    enterQuietly();
    dieAndWaitFor("g_revive_fee");
    shoot("revive_fee");

    enterQuietly();
    player.wait(3);
    battleGame::kill(*world.ownCrystal);
    player.waitFor("g_hitDied", 4);
    player.settle();
    shoot("lost");

    enterQuietly(3, StageKind::dungeon);
    dieAndWaitFor("g_revive_question");
    shoot("revive_question");
    player.tap("g_giveUp");
    player.waitFor("g_dungeon_defeat", 4);
    player.settle();
    shoot("dungeon_lost");

    clearFloor(1);
    player.settle();
    shoot("dungeon_cleared");
}

INSTANTIATE_TEST_SUITE_P(Languages, HudExitsLook, testing::ValuesIn(ScreenTest::languages),
                         [](const auto& test) { return std::string(test.param); });

// Runs the game from its start with a real battle scene, so that going to the background takes the
// whole path through the platform and not just a posted notification.
class HudInTheGame : public GameTest {};

TEST_F(HudInTheGame, GoingToTheBackgroundOpensTheMenuOnlyWhileTheStageIsUndecided) {
    start();
    hubGame::load();
    World& world = *World::get();
    battleGame::selectStage(1);
    player.show(GameScene::scene());
    const auto leaveAndComeBack = [this] {
        player.settle();
        player.goToBackground();
        player.comeToForeground();
        player.settle();
    };

    leaveAndComeBack();
    // The second trip happens with the menu already open. A single tap on the close button must
    // still resume the battle, so no second menu may have been stacked on the first.
    leaveAndComeBack();
    EXPECT_EQ(world.state, WorldState::paused);
    player.tap("button_rect_close.png");
    EXPECT_EQ(world.state, WorldState::playing);

    // The stage is now decided, so the same trip must neither open the menu nor disturb the
    // pending victory.
    world.victory();
    leaveAndComeBack();
    EXPECT_FALSE(player.sees(retryButton));
    EXPECT_EQ(world.state, WorldState::victoryPending);
}

TEST_F(HudInTheGame, AfterTheBattleIsLeftTheBackgroundRunsNoBattleCode) {
    start();
    hubGame::load();
    World& world = *World::get();
    battleGame::selectStage(1);
    player.show(GameScene::scene());
    player.settle();
    ASSERT_EQ(world.state, WorldState::playing);

    // An empty scene takes the place of the battle.
    player.show(Scene::create());
    player.settle();
    // Set by hand as bait: a battle handler that outlived its scene would take the stage for
    // running and pause it, and the state would no longer be playing after the trip.
    world.state = WorldState::playing;
    player.goToBackground();
    player.comeToForeground();
    player.frames();
    EXPECT_EQ(world.state, WorldState::playing);
    EXPECT_FALSE(BackgroundCallback::getInstance()->enterCB);
}

}  // namespace
}  // namespace dusk
