/*
 * Fills the three save slots with made-up games and checks how the slot scene shows, starts and
 * deletes them. The games are written through the shared save manager, and enter then builds the
 * scene afresh so that it reads them. Making a game also makes its slot the current one, so the
 * last makeGame of a test decides which card is highlighted. Taps that leave the scene are
 * followed by arrive, which tells where they led.
 */
#include <algorithm>

#include "FrontGame.h"
#include "data/text/GlobalString.h"
#include "engine/text/SystemFont.h"
#include "front/intro/IntroScene.h"
#include "front/profile/ProfileScene.h"
#include "front/title/TitleAniScene.h"
#include "platform/more/MoreScene.h"
#include "support/HubGame.h"
#include "support/ScreenTest.h"
#include "world/World.h"

namespace dusk {
namespace {

class SaveSlots : public testing::Test, protected FrontGame {
protected:
    // Centres of the cards, indexed by slot. They stand 300 apart, which gives deleteButtonOf its
    // limit of 150.
    static constexpr Vec2 card[] = {{300, 288}, {600, 288}, {900, 288}};

    SaveSlots() {
        start();
        player.waitFor("title_bg.png");
    }

    /// Saves a new game into a slot, which becomes the current one.
    static void makeGame(int slot, int level, int clearedStages = 0) {
        // The slot is selected and emptied before the dictionary is loaded, so that nothing of an
        // earlier game is left. Level and stages are then set on the loaded game, and the save
        // comes last to include them.
        saves().selectSlot(slot);
        saves().deleteDictAndFile(slot);
        saves().loadDictToGame();
        hubGame::setLevel(level);
        hubGame::clearStages(StageKind::normal, clearedStages);
        hubGame::setTutorialsSeen(true);
        saves().saveGameDataXML();
    }

    static void wearCostume(const std::string& name) {
        // The named costume becomes both bought and worn, and all others neither. This works on
        // the current game, so call it right after the makeGame it is meant for.
        for (CostumeItem& costume : hubGame::hero().costumes) costume.bought = costume.worn = costume.name == name;
        saves().saveGameDataXML();
    }

    void enter() { player.show(ProfileScene::scene()); }

    Vec2 deleteButtonOf(int slot) const {
        for (const Node* button : player.findAll("button_profile_x.png")) {
            const Vec2 center = button->getWorldBoundingBox().center();
            // A button belongs to the card whose centre is less than half a card distance away.
            // One at x = 1000 is 100 from slot 2 but 400 from slot 1.
            if (std::abs(center.x - card[slot].x) < 150) return center;
        }
        // An empty slot has no such button. The test is marked as failed but goes on, because a
        // function that returns a value cannot use a fatal assertion.
        ADD_FAILURE() << "Slot " << slot << " has no delete button";
        return {};
    }

    bool isHighlighted(int slot) const {
        const std::vector<Node*> lit = player.findAll("slot_profile_highlight.png");
        return lit.size() == 1 && lit[0]->containsWorldPoint(card[slot]);
    }
};

TEST_F(SaveSlots, ShowHowFarAGameHasCome) {
    // A world has twelve stages, and the card names the next one: 13 = 12 + 1 gives 2-2, and 71 =
    // 5 * 12 + 11 gives 6-12. The pictures start again after six worlds, so 80 = 6 * 12 + 8 gives
    // 7-9 with the picture of world 1. At 144 no stage is left to name.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "1-1", "profile_world1.png"},
        {13, "2-2", "profile_world2.png"},
        {71, "6-12", "profile_world6.png"},
        {80, "7-9", "profile_world1.png"},
        {144, "g_clearAllStage", "profile_world6.png"},
    };
    for (const auto& [cleared, stage, picture] : cases) {
        makeGame(1, 7, cleared);
        enter();
        for (const char* shown : {stage, picture, "Level 7", "profile_warlock.png"}) {
            EXPECT_TRUE(player.sees(shown)) << shown << " after " << cleared << " stages";
        }
    }
    EXPECT_EQ(player.findAll("g_profile_nodata").size(), 2u);
    EXPECT_EQ(player.findAll("button_profile_x.png").size(), 1u);

    wearCostume("warlock_D");
    enter();
    EXPECT_TRUE(player.sees("profile_warlock5.png"));
}

TEST_F(SaveSlots, SwitchBetweenGamesAndStartANewOneInAnEmptySlot) {
    // Slot 0 is made last, so it is the highlighted one.
    makeGame(1, 9);
    makeGame(0, 4);
    ASSERT_EQ(tapTitle(), ReservedClassType::profile);
    EXPECT_TRUE(isHighlighted(0));

    player.tap(card[1]);
    player.tap(card[2]);  // too late
    EXPECT_EQ(arrive(), ReservedClassType::hub);
    EXPECT_EQ(hubGame::hero().level(), 9);
    EXPECT_EQ(java.preferences["slotIndex"].asInt(), 1);

    player.back();
    ASSERT_EQ(arrive(), ReservedClassType::profile);
    EXPECT_TRUE(isHighlighted(1));
    player.tap(card[2]);
    EXPECT_EQ(arrive(), ReservedClassType::battle);
    EXPECT_EQ(hubGame::hero().level(), 1);
    EXPECT_TRUE(saves().isMade(2));
    // The new game in slot 2 is the current one, but slot 1 must still hold its level 9.
    EXPECT_EQ(saves().getGameDictionaryIntValue("level", 1), 9);
}

TEST_F(SaveSlots, DeleteOnlyTheSlotAskedAboutAndThenStartTheHighlightedOne) {
    makeGame(2, 9);
    makeGame(0, 4);
    enter();

    tapAndSettle(deleteButtonOf(2));
    player.back();
    player.settle();
    // Back counts as a no: the question is gone, no other popup has taken its place, and the game
    // is still there.
    EXPECT_FALSE(player.sees("g_dellProfile") || player.sees("g_profile_layer_moregame"));
    EXPECT_TRUE(saves().isMade(2));

    player.tap(deleteButtonOf(2));
    // This tap must not turn the question towards slot 0. The yes that follows has to delete slot
    // 2.
    tapAndSettle(deleteButtonOf(0));  // while the question opens
    tapAndSettle("g_yes");
    // Reads the slot from its file again, so the check covers the file and not just the copy in
    // memory.
    saves().loadFileToDict(2);
    EXPECT_FALSE(saves().isMade(2));
    EXPECT_FALSE(player.sees("Level 9"));
    EXPECT_TRUE(isHighlighted(0));
    EXPECT_EQ(java.preferences["slotIndex"].asInt(), 0);

    player.tap("g_gameStart");
    EXPECT_EQ(arrive(), ReservedClassType::hub);
    EXPECT_EQ(hubGame::hero().level(), 4);
}

TEST_F(SaveSlots, StartAfreshAfterTheCurrentGameIsDeleted) {
    makeGame(1, 9, 20);
    enter();
    tapAndSettle(deleteButtonOf(1));
    tapAndSettle("g_yes");
    EXPECT_EQ(player.findAll("g_profile_nodata").size(), 3u);

    player.tap("g_gameStart");
    EXPECT_EQ(arrive(), ReservedClassType::battle);
    // Slot 1 stays the current one after its deletion, and the new game there must begin at level
    // 1 instead of 9.
    EXPECT_EQ(saves().getGameDictionaryIntValue("level", 1), 1);
}

TEST_F(SaveSlots, EndTheGameThroughTheExitPopup) {
    enter();
    tapAndSettle("button_exit.png");
    // The point lies on card 0, whose slot is empty. If the tap got through, a new game would be
    // made there, which isMade(0) would show.
    tapAndSettle({200, 288});  // a card beside the popup
    tapAndSettle("g_no");
    EXPECT_FALSE(hasEnded() || saves().isMade(0));

    player.back();
    player.settle();
    tapAndSettle("g_yes");
    EXPECT_TRUE(hasEnded());
}

TEST_F(SaveSlots, OpenMoreGamesOrElseStayAndAskForTheStorePage) {
    enter();
    tapAndSettle("button_exit.png");
    // No catalogue has been loaded yet, so the button can only ask for the publisher's page. The
    // screen must then match this picture pixel for pixel.
    const Image before = player.look();
    tapAndSettle("g_btn_moregames");
    EXPECT_EQ(java.count(FakeJava::Type::openPublisherPage), 1);
    EXPECT_EQ(audio.music, "bgm_status.ogg");
    EXPECT_TRUE(std::ranges::equal(player.look().pixels(), before.pixels()));

    // With a catalogue the same button opens MoreScene. The slot music stops there and must return
    // with the slots.
    offerMoreGames(java);
    tapAndSettle("g_btn_moregames");
    EXPECT_TRUE(player.findNode<MoreScene>());
    EXPECT_EQ(audio.music, "");

    player.back();
    player.waitFor("g_profileTitle");
    EXPECT_EQ(audio.music, "bgm_status.ogg");
}

TEST_F(SaveSlots, AndTheTitleHaveTheirTextsAndPicturesInEveryScript) {
    makeGame(0, 60, 144);
    // Dresses the hero of slot 0 and so has to come before slot 1 is made. The pictures then show
    // a finished, a running and an empty slot side by side.
    wearCostume("warlock_A");
    makeGame(1, 12, 13);
    for (const std::string language : ScreenTest::languages) {
        GlobalString::get().setDeviceLanguage(language);
        SystemFont::setLanguage(language);
        player.show(IntroScene::scene());
        player.screenshot("front-intro-" + language);
        player.show(TitleAniScene::createScene());
        player.wait(3.2f);
        player.screenshot("front-title-" + language);

        enter();
        player.screenshot("front-slots-" + language);
        tapAndSettle(deleteButtonOf(0));
        player.screenshot("front-delete-" + language);
        tapAndSettle("g_no");
        tapAndSettle("button_exit.png");
        player.screenshot("front-exit-" + language);
    }
}

}  // namespace
}  // namespace dusk
