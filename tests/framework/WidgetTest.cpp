/*
 * Exercises buttons, labels, masks and touch handling mostly through a simulated player who taps,
 * drags and looks at the screen, and checks the back key and MD5 helpers directly. The fixture
 * supplies a menu and a log string that callbacks append to, so one comparison shows both which
 * callbacks ran and in what order. Where layout matters, the expected numbers follow from the
 * sizes and positions given in the test.
 */
#include <gmock/gmock.h>

#include "framework/Layout.h"
#include "framework/Md5.h"
#include "framework/buttons/ZoButton.h"
#include "framework/buttons/ZoCheckBox.h"
#include "framework/buttons/ZoMenuItemImage.h"
#include "framework/buttons/ZoMenuItemImage9.h"
#include "framework/buttons/ZoTabMenuItem.h"
#include "framework/touch/BackManager.h"
#include "framework/touch/BtnConverter.h"
#include "framework/widgets/RenderMask.h"
#include "framework/widgets/ZoScale9Sprite.h"
#include "support/ScreenTest.h"

namespace dusk {
namespace {

class Widgets : public ScreenTest {
protected:
    BtnConverter* addTouchButton(Vec2 position) {
        BtnConverter* button = place(player.scene(), BtnConverter::create("p_glow.png"), position);
        LayerTouchEvent* event = button->getTouchEvent();
        event->setDefaultTouch(DefaultOpacityTouch::create());
        event->setTouchEnded([this] { log += "ended "; });
        event->setTouchCanceled([this] { log += "cancelled "; });
        return button;
    }

    Menu* menu = addMenu(player.scene());
    std::string log;
};

TEST_F(Widgets, OpacityReachesChildrenOfASpriteAndAllDescendantsOfANineSlice) {
    // The number is the opacity expected of the grandchild: the plain sprite passes its 0 to
    // direct children and leaves the grandchild at 255, while the nine-slice reaches down to it.
    const std::pair<Node*, int> cases[] = {{OpacitySprite::createWithSpriteFrameName("check.png"), 255},
                                           {ZoScale9Sprite::createWithSpriteFrameName("window_menu.png"), 0}};
    for (const auto& [outer, grandchildOpacity] : cases) {
        Node* child = addSprite(outer, "check.png", {});
        Node* grandchild = addSprite(child, "check.png", {});
        outer->setOpacity(0);
        EXPECT_EQ(child->getDisplayedOpacity(), 0);
        EXPECT_EQ(grandchild->getDisplayedOpacity(), grandchildOpacity);
    }
}

TEST_F(Widgets, ALabelIsSetLargerOnADenseScreenAndShownAtItsDesignSize) {
    // With a ratio of 2 the text is set at 64 in a box 800 wide, then scaled back so that it still
    // covers the 400 asked for.
    OutLineLabel::ResizeRatio = 2;
    const OutLineLabel* label = OutLineLabel::createWithTTF("Dusk", "ignored.ttf", 32, {400, 0});
    EXPECT_EQ(label->getStyle().fontSize, 64);
    EXPECT_EQ(label->getStyle().dimensions, Size(800, 0));
    EXPECT_EQ(label->getStyle().fontName, "");
    EXPECT_EQ(label->getBoundingBox().size.width, 400);
}

TEST_F(Widgets, ALabelShrinksIntoItsBoxAndGrowsBack) {
    OutLineLabel* line = makeLabel("Gegenstand umschmieden", {.size = 24, .fit = {200, 0}});
    EXPECT_THAT(line->getWidth(), testing::AllOf(testing::Gt(170), testing::Le(200)));
    // Fitting starts again from the requested 24, not from the size the longer text was shrunk to.
    line->setString("Ja");
    EXPECT_EQ(line->getStyle().fontSize, 24);

    EXPECT_LT(makeLabel("one two three four five six", {.size = 24, .box = {150, 50}})->getStyle().fontSize, 22);
    // A single line in a box exactly as tall as its font size must not be shrunk.
    EXPECT_EQ(makeLabel("tight", {.size = 24, .box = {150, 24}})->getStyle().fontSize, 24);
}

TEST_F(Widgets, AButtonsCaptionShrinksToStayClearOfTheStudsAtItsEnds) {
    struct Case {
        std::string stem, caption;
        float room;
    };
    // The room is the picture's width less 24 at each end: 140 - 48 = 92 for the small button and
    // 240 - 48 = 192 for the popup one. The lower bound of 85 percent catches a caption shrunk
    // further than needed.
    const Case cases[] = {{"button_small", "Schließen", 140 - 2 * 24},
                          {"popup_button", "Schließen Schließen", 240 - 2 * 24}};
    for (const auto& [stem, caption, room] : cases) {
        const auto* button = ZoMenuItemImage::create(caption, 22, ButtonPictures::pair(stem), {});
        EXPECT_THAT(button->getLabel()->getWidth(), testing::AllOf(testing::Gt(room * 0.85f), testing::Le(room)))
            << stem;
    }
}

TEST_F(Widgets, AMaskRubsOutItsPictureAlsoWhenPaintedWhileFadedOut) {
    RenderMask* gauge = RenderMask::create(1200, 640);
    player.scene()->addChild(gauge);
    Sprite* picture = Sprite::createWithSpriteFrameName("button_large.png");
    picture->setPosition(600, 320);
    gauge->addSprite(picture);
    Sprite* mask = Sprite::createWithSpriteFrameName("window_confirm.png");
    mask->setBlendFunc(BlendFunc::erase());
    // Shifting the mask by half its width puts its left edge at x = 600, the middle of the
    // picture, so 540 keeps its colour and 680 is rubbed out.
    mask->setPosition(600 + mask->getWidth() / 2, 320);
    gauge->addSpriteMask(mask);

    // Painting happens at opacity 0 on purpose: if the fade leaked into the stored picture, it
    // would stay blank after going back to 255.
    gauge->setOpacity(0);
    gauge->drawCurrent();
    gauge->setOpacity(255);
    const Image shot = player.screenshot("masked_gauge");
    EXPECT_GT(shot.at(540, 320).g, 40);
    EXPECT_LT(shot.at(680, 320).g, 15);

    // Nothing was added under index 5, so drawing it must also clear what was painted before.
    gauge->setCurrentIndex(5);
    gauge->drawCurrent();
    EXPECT_EQ(player.look().at(540, 320).g, 0);
}

TEST_F(Widgets, AButtonPlaysTheSoundOfItsKindUnlessDisabled) {
    const std::pair<int, std::string> sounds[] = {{0, ""},
                                                  {1, "ui_push_button.ogg"},
                                                  {4, "ui_push_button.ogg"},
                                                  {10, "ui_game_start.ogg"},
                                                  {11, "ui_push_upgrade.ogg"},
                                                  {20, ""},
                                                  {-1, ""}};
    for (const auto& [kind, sound] : sounds) {
        auto* button = addButton(
            menu, "Go", 22, ButtonPictures::small(), {600, 320}, [&] { log += "x"; }, ClickSound(kind));
        // The empty entry keeps back() valid and is what a silent kind is expected to leave there.
        audio.effects = {""};
        log.clear();
        player.tap("Go");
        button->setEnabled(false);
        player.tap("button_small_disable.png");
        EXPECT_EQ(audio.effects.back(), sound) << kind;
        EXPECT_EQ(log, "x");
        // The buttons pile up on one spot, so each is left disabled and faded out before the next
        // round looks for "Go".
        button->setOpacity(0);
        EXPECT_FALSE(player.sees("Go"));
    }
}

TEST_F(Widgets, CheckBoxesTabsAndStretchedButtonsAnswerTaps) {
    ZoCheckBox* box = place(menu, ZoCheckBox::create("icon_emptyslot.png", true, {}), {100, 100});
    player.tap(box);
    EXPECT_FALSE(player.sees("check.png"));

    const auto addTab = [&](const char* caption, float x) {
        const auto look = [] { return WyMenuItemImage::create(ButtonPictures::small()); };
        return place(menu, ZoTabMenuItem::create(caption, {}, {look(), look(), look()}), {x, 300});
    };
    ZoTabMenuItem* tabs[] = {addTab("A", 200), addTab("B", 400), addTab("C", 600)};
    // Links are made from A alone, yet tapping C has to change A, so a link works in both
    // directions. Index 0 is the selected look and 1 the unselected one.
    tabs[0]->insertLinkedItem(tabs[1]);
    tabs[0]->insertLinkedItem(tabs[2]);
    player.tap("C");
    EXPECT_EQ(tabs[0]->getSelectedIndex(), 1);
    EXPECT_EQ(tabs[2]->getSelectedIndex(), 0);

    place(menu, ZoMenuItemImage9::create("Wide", 22, ButtonPictures::small(), [&] { log = "wide"; }, {}, {}, {600, 80}),
          {600, 500});
    // Stretched to 600 around x = 600 the button spans 300 to 900, so 890 is a hit near its far
    // end.
    player.tap({890, 500});
    EXPECT_EQ(log, "wide");
}

TEST_F(Widgets, ASpriteButtonsHitAreaIsWidenedAndExcludesItsEdge) {
    ZoButton* button = ZoButton::create("p_glow.png", {0, 0, 20, 10}, {100, 100});
    // By default the area reaches 0.6 of the size from the centre: 0.6 * 20 = 12 across and 0.6 *
    // 10 = 6 up, so x = 112 lies on the edge and misses.
    EXPECT_TRUE(button->checkButtonPress({111.9f, 105.9f}));
    EXPECT_FALSE(button->checkButtonPress({112, 100}));
    // Each side now has its own share of the size. Towards smaller x it is 1 * 20 = 20 and towards
    // smaller y 2 * 10 = 20, so (81, 81) is inside; towards larger y it is 0.5 * 10 = 5, which
    // puts 105 on the excluded edge.
    button->setCheckGap(0.5f, 2, 0.5f, 1);
    EXPECT_TRUE(button->checkButtonPress({81, 81}));
    EXPECT_FALSE(button->checkButtonPress({100, 105}));
}

TEST_F(Widgets, ATouchButtonDimsUnderTheFingerAndCancelsOutside) {
    BtnConverter* button = addTouchButton({300, 300});
    player.press(button);
    EXPECT_EQ(button->getOpacity(), 100);
    player.moveTo({900, 300});
    EXPECT_EQ(button->getOpacity(), 255);
    // Leaving the button does not end the press: coming back dims it again, and the release then
    // counts as ended. The drag afterwards lets go outside and is cancelled.
    player.moveTo(button);
    EXPECT_EQ(button->getOpacity(), 100);
    player.release();
    player.drag(button, {900, 300});
    EXPECT_EQ(log, "ended cancelled ");
    EXPECT_EQ(button->getRect().center(), Vec2(300, 300));

    // Hiding an ancestor must block the tap just as hiding the button does; the log gains a single
    // "ended" from the tap made once both are visible.
    for (Node* hidden : std::initializer_list<Node*>{button, player.scene()}) {
        hidden->setVisible(false);
        player.tap(button);
        hidden->setVisible(true);
    }
    player.tap(button);
    EXPECT_EQ(log, "ended cancelled ended ");
}

TEST_F(Widgets, ANewPressEndsTheOldOneSilently) {
    BtnConverter* first = addTouchButton({300, 300});
    BtnConverter* second = addTouchButton({800, 300});
    player.press(first, 0);
    // The second finger takes over: the first button brightens at once, and lifting its finger
    // reports neither an end nor a cancel.
    player.press(second, 1);
    EXPECT_EQ(first->getOpacity(), 255);
    player.release(0);
    EXPECT_EQ(log, "");
    player.release(1);
    EXPECT_EQ(log, "ended ");
}

TEST(BackKey, GoesToTheLastCallbackAndThenToTheDefault) {
    std::string log;
    BackManager* back = BackManager::create();
    back->setDefaultCallback([&] { log += "default"; });
    // Adding "a" again neither moves it above b nor stacks it twice: the three presses reach b, a
    // and then the default.
    for (const std::string name : {"a", "b", "a"}) {
        // The callback removes itself and then still reads its captured name, so it has to stay
        // alive until it returns.
        back->AddBackCB([&, name] { return back->DeleteBackCB(name), log += name, true; }, name);
    }
    for (int i = 0; i < 3; ++i) back->PushBackKey();
    EXPECT_EQ(log, "badefault");
}

TEST(Md5, MatchesKnownDigestsAndReadsThemBack) {
    const std::pair<std::string, std::string> known[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"}};
    for (const auto& [text, digest] : known) {
        EXPECT_EQ(Md5DigestToString(Md5fromString(text)), digest);
        EXPECT_EQ(Md5StringToDigest(digest), Md5fromString(text));
    }
    // The length of 32 is right, so it is the non-hexadecimal g that must be refused.
    EXPECT_FALSE(Md5StringToDigest(std::string(31, '0') + "g"));
    EXPECT_FALSE(Md5fromFile("/no/such/file"));
}

}  // namespace
}  // namespace dusk
