/*
 * Drives the popup layers as a player would, by taps and waits on a simulated screen, and checks
 * what they report back. Handlers made by the fixture append to one shared string, so the order
 * and number of calls can be compared as text. A popup is added to the current scene, asked to
 * show itself, and given time to finish animating before it is tapped. Other cases compare button
 * pictures and label texts, leave screenshots, and drive the two managers that stack popups and
 * ask the exit question.
 */
#include <gmock/gmock.h>

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "popup/BigConfirmLayer.h"
#include "popup/CloseLayer.h"
#include "popup/HelpLayer.h"
#include "popup/InfoLayer.h"
#include "popup/ItemReforgeLayer.h"
#include "popup/LayerManager.h"
#include "popup/MenuLayer.h"
#include "popup/SlotPopup.h"
#include "popup/TerminateManager.h"
#include "support/ScreenTest.h"

namespace dusk {
namespace {

class Popups : public ScreenTest {
protected:
    // The handler captures the fixture, so it must not be called after the test ends. The trailing
    // space keeps repeated calls apart: two calls of "a" leave "a a ".
    Handler note(const std::string& name) {
        return [this, name](Node* sender) {
            EXPECT_NE(dynamic_cast<PopUpLayer*>(sender), nullptr);
            log += name + " ";
        };
    }

    template <class T>
    T* add(T* popup) {
        return addHidden(player.scene(), popup);
    }

    /// Shows the popup alone, over a grey ground that makes its dimming visible.
    template <class T>
    T* open(T* popup) {
        // Clears the popup of an earlier round too, so a button text that several popups share is
        // found only in the new one.
        player.scene()->removeAllChildren();
        player.scene()->addChild(ColorLayer::create({90, 90, 110, 255}));
        add(popup)->setAnimateVisible(true);
        // Touches are refused during the animation, so callers may tap only after this.
        player.settle();
        return popup;
    }

    std::string log;
};

TEST_F(Popups, RefuseRequestsAndTouchesWhileTheyAnimate) {
    ConfirmLayer* popup = add(ConfirmLayer::create("Sure?", note("yes"), note("no")));
    // The popup is still hidden, so there is nothing to hide: the request is refused and its
    // callback dropped. The log check at the end would show a stray "never".
    EXPECT_FALSE(popup->setAnimateVisible(false, note("never")));
    EXPECT_TRUE(popup->setAnimateVisible(true));
    EXPECT_FALSE(popup->setAnimateVisible(true));
    player.wait(0.1f);
    EXPECT_FALSE(popup->setAnimateVisible(false, note("never")));
    // Falls within the opening animation and must leave no "yes" in the log.
    player.tap("g_yes");
    player.wait(0.17f);
    // The opening is over by now: the background rests at 153 of 255, which is 60 percent, and the
    // panel is opaque at full size.
    EXPECT_EQ(popup->getBackground()->getOpacity(), 153);
    EXPECT_EQ(popup->getPanel()->getOpacity(), 255);
    EXPECT_EQ(popup->getPanel()->getScale(), 1);

    EXPECT_TRUE(popup->setAnimateVisible(false, note("hidden")));
    player.tap("g_yes");
    player.settle();
    EXPECT_FALSE(popup->isVisible());
    // A second round without a callback. The log still holds a single "hidden ", so the callback
    // of the first hide is not kept for later ones.
    for (const bool visible : {true, false}) {
        popup->setAnimateVisible(visible);
        player.settle();
    }
    EXPECT_EQ(log, "hidden ");
    // Four requests were accepted: show, hide, show, hide. Showing therefore plays
    // ui_popup_close.ogg and hiding ui_popup_open.ogg, while refused requests and ignored taps
    // play nothing.
    EXPECT_THAT(audio.effects, testing::ElementsAre("ui_popup_close.ogg", "ui_popup_open.ogg", "ui_popup_close.ogg",
                                                    "ui_popup_open.ogg"));
}

TEST_F(Popups, TheEndCallbackMayRemoveAPopupThatHasNoBackground) {
    CloseLayer* popup = open(CloseLayer::create({}));
    popup->removeBlackBg();
    popup->setAnimateVisible(false, [](Node* sender) { sender->removeFromParent(); });
    player.settle();
    // Searches the scene instead of using the pointer, since the popup may be destroyed once its
    // parent lets go of it.
    EXPECT_EQ(player.findNode<CloseLayer>(), nullptr);
}

TEST_F(Popups, EachButtonCallsItsHandlerAndLeavesThePopupOpen) {
    struct Case {
        std::string name;
        // Holds a reference, because all popups are created before the first is shown and each
        // must outlive its removal from the scene.
        RefPtr<PopUpLayer> popup;
        std::vector<std::string> taps;
    };
    const Handler a = note("a"), b = note("b"), c = note("c"), d = note("d");
    // The taps stand in the order of the handlers, so a correct popup logs a, b, c, d from the
    // start.
    const Case cases[] = {
        {"confirm", ConfirmLayer::create(localized("g_question_game_end"), a, b), {"g_yes", "g_no"}},
        {"big_confirm", BigConfirmLayer::create(localized("g_tip_7"), a, b), {"g_yes", "g_no"}},
        {"reforge", ItemReforgeLayer::create(a, b), {"g_yes", "g_no"}},
        {"info", InfoLayer::create(a, b, c), {"g_bEquip", "g_upgrade", "g_close"}},
        {"slot", SlotPopup::create("unseen", a, b), {"g_start", "button_close.png"}},
        {"menu", MenuLayer::create(a, b, c, d), {"g_resume", "g_option", "g_giveUp", "g_stop_game"}},
        {"help", HelpLayer::create(a), {"button_rect_close.png"}},
    };
    for (const auto& [name, popup, taps] : cases) {
        log.clear();
        open(popup.get());
        for (const std::string& button : taps) player.tap(button);
        // Each call writes two characters, so three taps must give the first six, "a b c ". A
        // handler that is swapped, missing or called twice breaks the match.
        EXPECT_EQ(log, std::string("a b c d ").substr(0, 2 * taps.size())) << name;
        EXPECT_TRUE(popup->getMenu()->isEnabled());
        player.screenshot("popup_" + name);
    }
}

/// Leaves a screenshot of each popup in every language to look at.
class PopupLook : public Popups, public testing::WithParamInterface<const char*> {};

TEST_P(PopupLook, ShowsEachPopup) {
    // Must precede the table, whose texts are looked up while it is built.
    setLanguage(GetParam());
    const std::pair<std::string, RefPtr<PopUpLayer>> popups[] = {
        {"confirm", ConfirmLayer::create(localized("g_question_game_end"), {}, {})},
        {"big_confirm", BigConfirmLayer::create(localized("g_tip_7"), {}, {})},
        {"reforge", ItemReforgeLayer::create({}, {})},
        {"info", InfoLayer::create({}, {}, {})},
        {"slot", SlotPopup::create(localized("g_tip_3"), {}, {})},
        {"menu", MenuLayer::create({}, {}, {}, {})},
        {"help", HelpLayer::create({})},
    };
    for (const auto& [name, popup] : popups) {
        open(popup.get());
        player.screenshot("popup_" + name + "_" + GetParam());
    }
}

// The parameter becomes the end of the test's name, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, PopupLook, testing::ValuesIn(ScreenTest::languages),
                         [](const auto& test) { return std::string(test.param); });

/// "normal pressed disabled" frame names of each button, where a missing picture shows the normal one.
std::vector<std::string> buttonPictures(const PopUpLayer& popup) {
    std::vector<std::string> pictures;
    for (const auto& child : popup.getMenu()->getChildren()) {
        const auto* button = dynamic_cast<MenuItemSprite*>(child.get());
        if (!button) continue;
        const auto nameOf = [&](Node* image) {
            // A null image falls back to the normal one, so a button without a disabled picture
            // repeats its first name in third place.
            const auto* sprite = dynamic_cast<Sprite*>(image ? image : button->getNormalImage());
            return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : std::string("?");
        };
        pictures.push_back(nameOf(button->getNormalImage()) + " " + nameOf(button->getSelectedImage()) + " " +
                           nameOf(button->getDisabledImage()));
    }
    return pictures;
}

TEST_F(Popups, DressEachButtonInTheCommonPictures) {
    const std::string small = "button_small.png button_small_down.png button_small_disable.png";
    const std::pair<RefPtr<PopUpLayer>, std::vector<std::string>> cases[] = {
        {CloseLayer::create({}), {small}},
        {ConfirmLayer::create("Sure?", {}, {}), {small, small}},
        {BigConfirmLayer::create("Sure?", {}, {}), {small, small}},
        {InfoLayer::create({}, {}, {}), {small, small, small}},
        {SlotPopup::create("", {}, {}),
         {"popup_button.png popup_button_down.png popup_button.png",
          "button_close.png button_close_down.png button_close.png"}},
    };
    // The lists are compared in menu order, so both the number of buttons and their sequence
    // count.
    for (const auto& [popup, pictures] : cases) EXPECT_EQ(buttonPictures(*popup), pictures);
}

TEST_F(Popups, ANoticeReusesItsLabels) {
    setLanguage("de");
    CloseLayer* popup = open(CloseLayer::create(note("close")));
    popup->setTitle("old title");
    popup->setContents("old text", 20);
    popup->setTitle(localized("g_upgrade"));
    popup->setContents(localized("g_tip_12"), 28);
    // The match is exact: a leftover "old title", or a second label beside the reused one, would
    // fail it.
    EXPECT_THAT(player.texts(), testing::ElementsAre(localized("g_tip_12"), "Aufwerten", "Schließen"));
    EXPECT_EQ(popup->getTextLabel()->getFontSize(), 28);
    player.tap("g_close");
    EXPECT_EQ(log, "close ");
    player.screenshot("popup_close");
}

TEST_F(Popups, ABigConfirmationsCaptionIsItsTitleTooUnlessItStartsWithASpace) {
    // With a leading space the caption appears once, in the body colour. Without it the caption
    // appears twice, and the text label turns white.
    EXPECT_EQ(open(BigConfirmLayer::create(" Sure?", {}, {}))->getTextLabel()->getColor(), colors::body);
    EXPECT_EQ(player.findAll(" Sure?").size(), 1u);
    EXPECT_EQ(open(BigConfirmLayer::create("Sure?", {}, {}))->getTextLabel()->getColor(), colors::white);
    EXPECT_EQ(player.findAll("Sure?").size(), 2u);
}

TEST_F(Popups, HelpPagesStopAtBothEnds) {
    open(HelpLayer::create({}));
    EXPECT_FALSE(player.sees("help_left.png"));
    // Two taps lead from the first page to "3/3", where the right arrow is gone as the left one
    // was at the start.
    player.tap("help_right.png");
    player.tap("help_right.png");
    EXPECT_TRUE(player.sees("3/3") && player.sees("help_3.png"));
    EXPECT_FALSE(player.sees("help_right.png"));
}

TEST_F(Popups, OnlyTheTopOfAStackTakesTouches) {
    LayerManager stack;
    stack.showLayer(add(ConfirmLayer::create("", note("lower"), {})));
    player.settle();
    stack.showLayer(add(CloseLayer::create({})));
    // The upper popup is still opening, so the stack refuses to hide it.
    EXPECT_FALSE(stack.hideLayer());
    player.settle();
    player.tap("g_yes");
    EXPECT_EQ(log, "");
    EXPECT_TRUE(stack.hideLayer());
    // Nothing settles in between: the lower popup takes touches again as soon as the hide is
    // accepted.
    player.tap("g_yes");
    EXPECT_EQ(log, "lower ");
}

TEST_F(Popups, TheExitQuestionHoldsTheSceneStillUntilItIsAnswered) {
    TerminateManager& manager = *TerminateManager::sharedManager();
    addButton(addMenu(player.scene()), "Play", 22, ButtonPictures::small(), {100, 100}, [&] { log += "play "; });
    Node* mover = place(player.scene(), Node::create(), {});
    Node* exempt = place(player.scene(), Node::create(), {});
    mover->runAction(act::forever({act::moveBy(1, {10, 0})}));
    // Paused before the question comes, so that the check after the answer can tell whether the
    // manager woke it along with the rest.
    exempt->pause();
    manager.setExemptNode(exempt);

    manager.toggleConfirm();
    // A second request during the opening must not take the question away, as "g_no" is still
    // tapped below.
    manager.toggleConfirm();
    player.settle();
    player.tap("Play");
    // Exactly zero, because no frame has run between starting the movement and asking the
    // question.
    EXPECT_EQ(mover->getPositionX(), 0);
    player.tap("g_no");
    player.settle();
    player.tap("Play");
    EXPECT_EQ(log, "play ");
    EXPECT_GT(mover->getPositionX(), 0);
    EXPECT_FALSE(exempt->isActive());
    EXPECT_EQ(player.findNode<ConfirmLayer>(), nullptr);

    manager.toggleConfirm();
    // Replaces the scene while the question is open. The next request must bring up a question
    // that can be answered on the new scene.
    player.show(Scene::create());
    manager.toggleConfirm();
    player.settle();
    player.tap("g_yes");
    EXPECT_TRUE(Director::getInstance().hasEnded());
}

}  // namespace
}  // namespace dusk
