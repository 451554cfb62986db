/*
 * Opens the option popups one at a time and checks what a tap does to the stored settings, the
 * sound, the messages to Java and the callbacks. The fixture's open shows a popup, lets it settle
 * and then empties the recorded messages and effects, so a test sees only what its own taps cause.
 * Callbacks built by noting add their names to one shared list, which open leaves alone. Radio
 * buttons are addressed by row and column, since all of them use the same pictures.
 */
#include <gmock/gmock.h>

#include "data/text/GlobalString.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/settings/WyStandardUserDefaults.h"
#include "front/options/GoogleOptionLayer.h"
#include "front/options/IngameOptionLayer.h"
#include "front/options/MainOptionLayer.h"
#include "front/options/OptionLayer.h"
#include "state/PlayerInfo.h"
#include "state/save/GameDataManager.h"
#include "support/HubGame.h"
#include "support/ScreenTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using Message = FakeJava::Message;
using Type = FakeJava::Type;

// Pages are numbered from 1 up to and including this value, which must agree with the "21 / 21"
// that the popup shows on its last page.
constexpr int manualPages = 21;

class Options : public ScreenTest {
protected:
    // The effects are turned up so that a check for silence, as after a tap beside a radio button,
    // means something.
    Options() {
        hubGame::load();
        ZoAudioEngine::sharedEngine()->setEffectsVolume(1);
    }

    // The popup is hidden first so that setAnimateVisible has an opening to play. The records are
    // emptied only after settling, which drops whatever the opening itself caused.
    template <class Popup>
    Popup* open(Popup* popup) {
        popup->setVisible(false);
        player.show(popup)->setAnimateVisible(true);
        player.settle();
        java.messages.clear();
        audio.effects.clear();
        return popup;
    }

    // Keeps the pointer and not the text, so pass a string literal. The handler also holds the
    // fixture and must not outlive it.
    Handler noting(const char* call) {
        return [this, call] { calls.emplace_back(call); };
    }

    MainOptionLayer* openMain() { return open(MainOptionLayer::create(noting("close"))); }
    GoogleOptionLayer* openGamesService() { return open(GoogleOptionLayer::create(noting("close"))); }
    IngameOptionLayer* openPauseMenu() {
        return open(
            IngameOptionLayer::create(localized("g_pause"), noting("close"), noting("retry"), noting("return")));
    }

    void answerReward(const std::string& answer) {
        java.answer(FakeJava::Answer::supportReward, answer);
        player.frames(2);
    }

    /// The area of the dot of a radio button, shown or not. Rows count from the top.
    Rect dotArea(int row, int column) const {
        // findAll yields the four frames in reverse: row 0 has indices 3 and 2, row 1 has 1 and 0.
        // For row 0, column 1 that is 3 - 0 - 1 = 2. With fewer than four frames, at() throws.
        const std::vector<Node*> frames = player.findAll("radio_button_frame.png");
        return frames.at(3 - 2 * row - column)->getChildren().front()->getWorldBoundingBox();
    }

    // Only the dots on show are found, one per row, so a dot lying on the wanted place means that
    // this button is the chosen one.
    bool isChosen(int row, int column) const {
        return std::ranges::any_of(player.findAll("radio_button.png"),
                                   [&](Node* dot) { return dot->containsWorldPoint(dotArea(row, column).center()); });
    }

    // Names of the callbacks in the order they ran. It grows over the whole test, even when a
    // second popup is opened.
    std::vector<std::string> calls;
};

TEST_F(Options, ReachThePublishersServices) {
    MainOptionLayer* options = openMain();
    const std::string& playerId = PlayerInfo::getInstance()->getUUID();
    EXPECT_TRUE(player.sees(playerId));
    for (const std::string button : {"facebook", "reward", "help", "review", "share"}) {
        player.tap("option_" + button + "_en.png");
    }
    // With this flag set, checkYouBtn puts the YouTube button in the place of the Facebook one.
    // That is why Facebook has to be tapped before.
    WyStandardUserDefaults::setBoolForKey("isYoutube", true);
    options->checkYouBtn();
    EXPECT_FALSE(player.sees("option_facebook_en.png"));
    player.tap("option_youtube_en.png");

    // The order must be that of the taps. The store page is compared by its type alone, so its
    // arguments are left open.
    EXPECT_THAT(java.messages,
                ElementsAre(Message{Type::openFacebook}, Message{Type::askSupportReward, {playerId}},
                            Message{Type::openHelpDesk}, testing::Field(&Message::type, Type::openStorePage),
                            Message{Type::share}, Message{Type::openYoutube}));
}

TEST_F(Options, CreditARewardOnlyForAPositiveWholeNumber) {
    openMain()->setRewardCallback([this] { calls.emplace_back("credited"); });
    hubGame::setCash(100);
    // "2.5" and "7 gems" begin with a valid number, so the text has to be judged as a whole.
    // "99999999999" is beyond the 2147483647 of a 32-bit int. Each of them must show the waiting
    // text and leave the cash at 100.
    for (const char* answer : {"-1", "-50", "0", "", "2.5", "7 gems", "<html>", "99999999999"}) {
        answerReward(answer);
        EXPECT_TRUE(player.sees("g_inquiry_reward_wait")) << answer;
        EXPECT_FALSE(player.sees("ruby_s.png")) << answer;
        EXPECT_EQ(hubGame::cash(), 100) << answer;
    }

    // A line break at the end is no reason to refuse: 100 + 250 gives 350.
    answerReward("250\n");
    EXPECT_TRUE(player.sees("g_inquiry_reward_take") && player.sees("250"));
    EXPECT_EQ(hubGame::cash(), 350);

    // Closes the reward page only. The main page is back, and "close" is not among the calls.
    player.tap("button_rect_close.png");
    EXPECT_TRUE(player.sees("option_reward_en.png"));
    EXPECT_THAT(calls, ElementsAre("credited"));
}

TEST_F(Options, TurnTheManualsPagesAndComeBackToTheFirst) {
    MainOptionLayer* options = openMain();
    EXPECT_FALSE(player.sees("2.png"));
    player.tap("option_manual_en.png");
    // On the first page the button for turning back must do nothing.
    player.tap("1.png");
    EXPECT_TRUE(player.sees("1 / 21") && player.sees("g_help_contents_1_1"));

    // Twenty taps lead from page 1 to page 21. The loop makes 23, so the last three must leave the
    // final page as it is.
    for (int i = 0; i < manualPages + 2; ++i) player.tap("2.png");
    EXPECT_TRUE(player.sees("21 / 21") && player.sees("g_help_contents_7_7"));
    EXPECT_EQ(player.findAll("Manual").size(), 1u);

    player.tap("button_rect_close.png");
    EXPECT_FALSE(player.sees("2.png") || player.sees("Manual"));
    player.tap("option_manual_en.png");
    EXPECT_TRUE(player.sees("1 / 21") && !player.sees("g_help_contents_7_7"));

    // back() reports that it has used the key for leaving the manual. The popup's own close
    // callback runs only at the next tap on the close button.
    EXPECT_TRUE(options->back());
    EXPECT_THAT(calls, ElementsAre());
    player.tap("button_rect_close.png");
    EXPECT_THAT(calls, ElementsAre("close"));
}

TEST_F(Options, FitEveryManualPageInEveryLanguageAtAReadableSize) {
    constexpr float smallestSize = 19;
    for (const std::string language : languages) {
        setLanguage(language);
        MainOptionLayer* options = openMain();
        options->changeManualConfig();
        for (int page = 1; page <= manualPages; ++page) {
            SCOPED_TRACE(language + " page " + std::to_string(page));
            options->changePage(page);
            // Walks down the page: each part must end below the bottom of the part before it,
            // starting from the top edge of the screen. What remains is the bottom of the last
            // part, which must clear the page button. This relies on the children being stored
            // from top to bottom.
            float above = winSize().height;
            for (const auto& part : options->getCurrentConfig()->getChildByTag(page)->getChildren()) {
                EXPECT_LE(part->getWorldBoundingBox().maxY(), above);
                above = part->getWorldBoundingBox().minY();
                // Pictures have no font size, so the cast passes over them and they are checked
                // for their place only.
                if (const auto* label = dynamic_cast<const Label*>(part.get())) {
                    EXPECT_GE(label->getStyle().fontSize, smallestSize) << label->getString();
                }
            }
            EXPECT_GE(above, player.find("2.png")->getWorldBoundingBox().maxY());
        }
    }
}

TEST_F(Options, StoreTheControlsAndTellTheHud) {
    IngameOptionLayer* menu = openPauseMenu();
    const Rect fixedPad = dotArea(0, 1);
    // The touch area reaches a little beyond the dot: 12 units to its right is a miss and makes no
    // sound, 8 units is a hit.
    player.tap({fixedPad.maxX() + 12, fixedPad.center().y});
    EXPECT_TRUE(isChosen(0, 0) && audio.effects.empty());

    player.tap({fixedPad.maxX() + 8, fixedPad.center().y});  // with no HUD yet
    EXPECT_TRUE(WyStandardUserDefaults::getBoolForKey("controllerType"));
    player.tap(dotArea(1, 1).center());
    EXPECT_EQ(WyStandardUserDefaults::getIntegerForKey("padPosType", 0), 1);

    // A new menu has to take both choices from the stored settings. Only this one gets a controls
    // callback, which must then run once for each change.
    menu = openPauseMenu();
    EXPECT_TRUE(isChosen(0, 1) && isChosen(1, 1));
    menu->getSimpleConfig()->setControlsCallback([this] { calls.emplace_back("refresh"); });
    player.tap(dotArea(0, 0).center());
    player.tap(dotArea(1, 0).center());
    EXPECT_THAT(calls, ElementsAre("refresh", "refresh"));
    EXPECT_EQ(player.findAll("radio_button.png").size(), 2u);
    EXPECT_FALSE(WyStandardUserDefaults::getBoolForKey("controllerType"));
}

TEST_F(Options, IgnoreTheRadioButtonsWhileTheyAreCoveredOrHidden) {
    IngameOptionLayer* menu = openPauseMenu();
    // Measured while the buttons are on show, because the same point is tapped again after they
    // have been covered or hidden.
    const Vec2 fixedPad = dotArea(0, 1).center();
    player.tap("option_retry_en.png");
    player.tap("option_menu_en.png");

    player.tap("option_manual_en.png");
    player.tap(fixedPad);
    player.tap("button_rect_close.png");

    // The buttons are now hidden without a cover, and further down the whole popup is. The second
    // tap on retry must add no call to the two recorded at the beginning.
    menu->setLayerMenu(false);
    player.tap(fixedPad);
    player.tap("option_retry_en.png");

    menu->setLayerMenu(true);
    menu->setVisible(false);
    player.tap(fixedPad);
    EXPECT_FALSE(WyStandardUserDefaults::getBoolForKey("controllerType"));
    EXPECT_THAT(calls, ElementsAre("retry", "return"));
}

TEST_F(Options, MuteABattleWithoutStoringItUntilTheSettingsAreSaved) {
    openPauseMenu();
    // A copy from before the tap. The mute must be heard at once but leave the preferences equal
    // to this copy until saveGameInfoXML writes them.
    const PlistDict stored = java.preferences;
    player.tap("option_bgm_on_en.png");
    EXPECT_EQ(Audio::get().musicVolume(), 0);
    EXPECT_TRUE(player.sees("option_bgm_off_en.png"));
    EXPECT_TRUE(java.preferences == stored);

    GameDataManager::sharedManager()->saveGameInfoXML();
    EXPECT_FALSE(java.preferences == stored);
}

TEST_F(Options, OfferToSignOutOnlyWhileSignedIn) {
    GoogleOptionLayer* popup = openGamesService();
    player.tap("gamecenter_sign_in_en.png");
    EXPECT_EQ(java.count(Type::signIn), 1);
    java.answer(FakeJava::Answer::signedIn);
    popup->refreshSignBtn();
    player.settle();
    EXPECT_TRUE(player.sees("gamecenter_sign_out_en.png"));

    // A popup created while signed in must offer the sign-out by itself. Opening it also empties
    // the messages, so the counts below belong to this popup.
    openGamesService();
    for (const std::string button : {"achieve", "Leaderboards", "sign_out"})
        player.tap("gamecenter_" + button + "_en.png");
    for (const Type type : {Type::showAchievements, Type::showLeaderboards, Type::signOut})
        EXPECT_EQ(java.count(type), 1);
}

TEST_F(Options, OnASinglePageSlideTheVolumesAndOpenTheHelp) {
    open(OptionLayer::create(noting("close")));
    const Node* musicTrack = player.findAll("slider_frame_bar.png").back();
    // A quarter of the way along the track must give a volume of about 0.25. Here it is stored at
    // once, unlike the switch in the pause menu.
    player.drag(musicTrack, musicTrack->convertToWorldSpace(musicTrack->pointAt(0.25f, 3)));
    EXPECT_NEAR(Audio::get().musicVolume(), 0.25f, 0.01f);
    EXPECT_NEAR(java.preferences["VolumeBGM"].asFloat(), 0.25f, 0.01f);
    player.tap(dotArea(0, 1).center());
    EXPECT_TRUE(WyStandardUserDefaults::getBoolForKey("controllerType"));
    player.screenshot("options-single");

    player.tap("g_option_help");
    player.settle();
    // The track lies under the help now, so the tap must neither close the help nor move the
    // volume.
    player.tap(musicTrack);
    EXPECT_TRUE(player.sees("help_1.png"));
    EXPECT_NEAR(Audio::get().musicVolume(), 0.25f, 0.01f);
}

TEST_F(Options, HaveTheirTextsAndPicturesInEveryScript) {
    for (const std::string language : languages) {
        setLanguage(language);
        openGamesService();
        player.screenshot("options-service-" + language);
        openPauseMenu();
        player.screenshot("options-pause-" + language);

        MainOptionLayer* options = openMain();
        player.screenshot("options-main-" + language);
        options->toggleGdpr();
        player.settle();
        player.screenshot("options-gdpr-" + language);
        options->toggleGdpr();
        answerReward("-1");
        player.screenshot("options-reward-wait-" + language);
        answerReward("250");
        player.screenshot("options-reward-" + language);

        options->changeManualConfig();
        for (int page = 1; page <= manualPages; ++page) {
            options->changePage(page);
            player.screenshot("options-manual" + std::to_string(page) + "-" + language);
        }
        // The loop ended on the last page, so page 2 is called up again. Its picture exists for
        // "ko" and "ja"; every other language falls back to the one ending in "en".
        options->changePage(2);
        EXPECT_TRUE(
            player.sees("window_option_achieve_" + (language == "ko" || language == "ja" ? language : "en") + ".png"));
    }
}

}  // namespace
}  // namespace dusk
