/*
 * Plays whole games through several launches and checks what one launch leaves for the next: the
 * slots in use, the given consents, the sound and control settings, and the cash. Each launch
 * block builds a FrontGame of its own, starts it and taps its way from the title onwards. A later
 * block reads what an earlier one stored, so the blocks of a test must keep their order. Where a
 * number has to be compared across launches, it travels as text through carry and carried.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "FrontGame.h"
#include "platform/more/MoreScene.h"
#include "support/HubGame.h"
#include "support/Launch.h"
#include "world/World.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

using Type = FakeJava::Type;

// Lies left of the middle at x = 600, so a floating pad comes to it, yet too far from a fixed pad
// to move that one. padFollows needs both.
constexpr Vec2 farFromThePad{420, 330};

/// A first launch that leaves a game in slot 0 whose hub has nothing to explain.
void install() {
    // tapTitle returns only when the scene change is over, so the tutorials are marked as seen
    // after the first battle has been entered.
    launch([] {
        FrontGame game;
        game.start();
        game.tapTitle();
        hubGame::setTutorialsSeen(true);
    });
}

TEST(Launch, LeadsAFreshInstallToTheTutorialAndTheNextLaunchToTheSlots) {
    launch([] {
        FrontGame game;
        game.start();
        EXPECT_TRUE(game.player.sees("quorvel_cl.png"));
        game.player.screenshot("front-intro");
        EXPECT_EQ(game.java.count(Type::introEnded), 0);

        game.player.waitFor("title_bg.png");
        EXPECT_EQ(game.java.count(Type::introEnded), 1);
        EXPECT_EQ(game.audio.music, "bgm_title.ogg");
        game.player.waitFor("g_gameStarMsg");
        for (const char* part : {"title_char.png", "title_zivedud.png", "title_gravemoth.png"}) {
            ASSERT_TRUE(game.player.sees(part));
            EXPECT_EQ(game.player.find(part)->getPosition(), Vec2(600, 320)) << part;
        }

        // Both taps of the pair hit the title, but only one start may follow: the start sound is
        // counted and must have been played once.
        game.player.doubleTap({600, 320});
        EXPECT_EQ(game.arrive(), ReservedClassType::battle);
        EXPECT_EQ(std::ranges::count(game.audio.effects, "ui_game_start.ogg"), 1);
        EXPECT_EQ(World::get()->currentStage.stage->number, 1);
        EXPECT_EQ(World::get()->state, WorldState::playing);
    });
    // Slot 0 is in use now, so the same tap on the title leads to the slots instead of the
    // tutorial battle.
    launch([] {
        FrontGame game;
        game.start();
        EXPECT_EQ(game.tapTitle(), ReservedClassType::profile);
        EXPECT_TRUE(game.player.sees("1-1"));
        game.player.tap("1-1");
        EXPECT_EQ(game.arrive(), ReservedClassType::hub);
    });
}

TEST(Launch, OffersMoreGamesFromTheSecondLaunchOn) {
    for (const int number : {1, 2, 3}) {
        launch([number] {
            FrontGame game;
            game.start();
            // Runs frames of zero length while it waits, so the intro cannot end before the
            // catalogue has been dealt with.
            offerMoreGames(game.java);
            ASSERT_TRUE(game.player.waitUntil([&] { return game.java.count(Type::introEnded) > 0; }));
            game.player.frames();

            EXPECT_EQ(game.player.findNode<MoreScene>() != nullptr, number > 1) << "launch " << number;
            // The stored value stops at 2: launches 1, 2 and 3 leave 1, 2 and 2.
            EXPECT_EQ(game.java.preferences["firstEntry"].asInt(), std::min(number, 2));
            // Leaves MoreScene on launches 2 and 3. On launch 1 there is none, and the title must
            // come all the same.
            game.player.back();
            game.player.waitFor("title_bg.png");
        });
    }
}

TEST(Launch, AppliesAWaitingCloudSaveBeforeTheTitle) {
    launch([] {
        FrontGame game;
        game.start();
        game.player.waitFor("title_bg.png");
        saves().selectSlot(2);
        saves().loadDictToGame();
        saves().saveGameDataXML();
        // The text has to be taken before slot 2 is deleted. After that it is the only source from
        // which the next launch can bring the game back.
        const std::string cloudSave = saves().saveGameDataStorage();
        saves().deleteDictAndFile(2);
        ASSERT_TRUE(saves().loadGameDataStorage(cloudSave));
    });
    launch([] {
        FrontGame game;
        game.start();
        // Right after the start the slot is still empty, and once the title has been left it is
        // filled. The title already leads to the slots, although without the cloud save no slot
        // would be in use.
        EXPECT_FALSE(saves().isMade(2));
        EXPECT_EQ(game.tapTitle(), ReservedClassType::profile);
        EXPECT_TRUE(saves().isMade(2));
        EXPECT_FALSE(saves().isMade(0));
    });
}

TEST(Launch, AsksAKoreanDeviceForTheTermsOnce) {
    for (const bool first : {true, false}) {
        launch([first] {
            FrontGame game;
            game.java.language = "ko";
            game.java.country = "KR";
            game.start();
            // The second pass starts with the same language and country, so only the stored answer
            // can keep the board away.
            ASSERT_EQ(game.player.sees("agree/Board.png"), first);
            if (first) {
                for (const float rowY : {395, 305}) game.player.tap({260, rowY});
                game.player.tap("agree/OkButton.png");
            }
            EXPECT_EQ(game.tapTitle(), first ? ReservedClassType::battle : ReservedClassType::profile);
        });
    }
}

TEST(Launch, AsksForTheGdprConsentAgainOnceItIsWithdrawn) {
    launch([] {
        FrontGame game;
        game.java.country = "DE";
        game.start();
        game.player.tap("gdpr/bt_agree_a.webp");
        game.tapTitle();
        hubGame::setTutorialsSeen(true);
    });
    launch([] {
        FrontGame game;
        game.java.country = "DE";
        game.start();
        game.openHubOptions();

        game.player.tap("option_gdpr.png");
        // The music rests while the consent board is open and must play again once back has closed
        // it.
        EXPECT_FALSE(Audio::get().isMusicPlaying());
        game.tapAndSettle("button_rect_close.png");
        ASSERT_TRUE(game.player.sees("gdpr/board.webp")) << "The covered buttons must rest";
        game.player.back();
        EXPECT_TRUE(Audio::get().isMusicPlaying());

        // Each button appears through the one before it, hence the settling after every tap. The
        // last one confirms the refusal and ends the game.
        for (const char* button : {"option_gdpr.png", "gdpr/bt_disagree.webp", "gdpr/bt_yes.webp"}) {
            game.tapAndSettle(button);
        }
        EXPECT_TRUE(game.hasEnded());
    });
    // The refusal must have outlived the end of the game: the board asks again, although the first
    // launch had agreed.
    launch([] {
        FrontGame game;
        game.java.country = "DE";
        game.start();
        EXPECT_TRUE(game.player.sees("gdpr/bt_agree_a.webp"));
    });
}

TEST(Launch, KeepsTheSoundSwitchesOfTheHub) {
    install();
    launch([] {
        FrontGame game;
        game.start();
        game.openHubOptions();
        EXPECT_FALSE(game.player.sees("option_gdpr.png"));
        game.player.tap("option_bgm_on_en.png");
        game.player.tap("option_effect_on_en.png");
        EXPECT_EQ(Audio::get().musicVolume(), 0);
    });
    launch([] {
        FrontGame game;
        game.start();
        game.openHubOptions();
        EXPECT_EQ(Audio::get().musicVolume(), 0);
        // The list reaches back to the start of this launch, so the title and the slots must have
        // been silent too. The switch has to be in force before the first tap.
        EXPECT_THAT(game.audio.effects, testing::IsEmpty());

        game.player.tap("option_bgm_off_en.png");
        game.player.tap("option_effect_off_en.png");
        game.player.tap("option_manual_en.png");
        EXPECT_EQ(Audio::get().musicVolume(), 1);
        // Three taps give one sound. The first cannot be heard, as the effects are still off when
        // the music is switched on.
        EXPECT_THAT(game.audio.effects, testing::ElementsAre("ui_push_button.ogg"));
    });
}

TEST(Launch, KeepsTheControlsOfThePauseMenuForTheirSlot) {
    const auto pause = [](FrontGame& game) {
        game.player.settle();
        game.player.back();
        game.player.settle();
    };
    // The right column holds the second choice of each of the two rows, so the count runs from 0
    // (both on the left) to 2.
    const auto dotsOnTheRight = [](FrontGame& game) {
        return std::ranges::count_if(game.player.findAll("radio_button.png"),
                                     [](const Node* dot) { return dot->getWorldBoundingBox().minX() > 600; });
    };
    // A floating pad comes to any finger on the left half; a fixed one only to a finger near it.
    const auto padFollows = [](FrontGame& game) {
        game.player.press(farFromThePad);
        const Vec2 pad = game.player.find("st_start_touch_pad.png")->getWorldBoundingBox().center();
        // The finger must be lifted before the answer is given, or it would still be down for the
        // next step of the test.
        game.player.release();
        const bool follows = pad.distanceTo(farFromThePad) < 1;
        return follows;
    };
    launch([&] {
        FrontGame game;
        game.start();
        game.tapTitle();
        game.player.settle();
        ASSERT_TRUE(padFollows(game));
        const float padX = game.player.find("st_start_touch_pad.png")->getPositionX();
        pause(game);
        // Chooses the right-hand button in both rows: one fixes the pad, the other moves it to the
        // right. Both effects are checked below.
        for (Node* radio : game.player.findAll("radio_button_frame.png")) {
            if (radio->getWorldBoundingBox().minX() > 600) game.player.tap(radio);
        }
        EXPECT_GT(game.player.find("st_start_touch_pad.png")->getPositionX(), padX);
        game.tapAndSettle("button_rect_close.png");
        EXPECT_FALSE(padFollows(game));
    });
    // Slot 0 had both settings changed above and must show two dots on the right. Slot 1 was never
    // touched and must show none.
    for (const int slot : {0, 1}) {
        launch([&] {
            FrontGame game;
            game.start();
            game.tapTitle();
            saves().selectSlot(slot);
            saves().deleteDictAndFile(slot);  // straight into a battle, with the slot's settings kept
            game.player.tap("g_gameStart");
            ASSERT_EQ(game.arrive(), ReservedClassType::battle);
            pause(game);
            ASSERT_TRUE(game.player.sees("g_controller"));
            EXPECT_EQ(dotsOnTheRight(game), slot == 0 ? 2 : 0);
        });
    }
}

TEST(Launch, KeepsASupportRewardAndIgnoresOneThatComesAfterTheHub) {
    install();
    launch([] {
        FrontGame game;
        game.start();
        game.openHubOptions();
        // Read before the answer arrives, so that the expected sum does not depend on what the
        // reward does.
        const int cash = hubGame::cash() + 1234;
        game.java.answer(FakeJava::Answer::supportReward, "1234");
        game.player.settle();
        EXPECT_TRUE(game.player.sees(std::to_string(cash))) << "The hub's counter follows";
        carry("cash", std::to_string(cash));
    });
    launch([] {
        FrontGame game;
        game.start();
        game.openHubOptions();
        game.tapAndSettle("button_rect_close.png");
        game.player.back();
        ASSERT_EQ(game.arrive(), ReservedClassType::profile);
        game.java.answer(FakeJava::Answer::supportReward, "50");
        game.player.settle();
        // Proves two things at once: the 1234 of the first launch were kept, and the 50 that came
        // in the slots scene were not added.
        EXPECT_EQ(std::to_string(hubGame::cash()), carried("cash"));
    });
}

}  // namespace
}  // namespace dusk
