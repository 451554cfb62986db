/*
 * Sends fingers through the player to listeners, menus and a scroll view, and checks who hears
 * them and in what order. The handlers append short marks to one log string, so a single
 * comparison covers both. Several handlers remove nodes or replace the scene while a touch is
 * being delivered, which the dispatcher has to survive. The menu tests build on the same fixture
 * and put a menu with two items above the scene's other nodes.
 */
#include <gtest/gtest.h>

#include "engine/input/NotificationCenter.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ScrollView.h"
#include "support/Player.h"

namespace dusk {
namespace {

class Input : public testing::Test {
protected:
    // Adds a node whose listener logs its name with + for began, - for ended and x for cancelled.
    // The claims flag is what onBegan returns: a listener that does not claim a touch hears
    // nothing more of it. Swallowing matters only together with a claim.
    TouchListener* listen(const std::string& name, int z, bool claims, bool swallows = false) {
        Node* node = Node::create();
        scene->addChild(node, z);
        auto* listener = TouchListener::create(swallows);
        listener->onBegan = [=, this](const Touch&) { return log += name + "+ ", claims; };
        listener->onEnded = [=, this](const Touch&) { log += name + "- "; };
        listener->onCancelled = [=, this](const Touch&) { log += name + "x "; };
        node->addListener(listener);
        return listener;
    }

    std::string tap(Vec2 point = {5, 5}) {
        // Starts afresh, so the result tells of this tap alone.
        log.clear();
        player.tap(point);
        return log;
    }

    // Declared before the player and the scene, and so destroyed after them, because their
    // listeners write to it.
    std::string log;
    Player player;
    Scene* scene = player.show(Scene::create());
};

TEST_F(Input, TouchesGoDownFromTheTopUntilSwallowedAndThenToAllAtOnceListeners) {
    auto* all = MultiTouchListener::create();
    all->onBegan = [&](Touches) { log += "all+ "; };
    all->onEnded = [&](Touches) { log += "all- "; };
    scene->addListener(all);
    // Swallows but does not claim, so the touch goes on to the middle listener, which does both
    // and ends its way down.
    listen("top", 5, false, true);
    // Hiding a node does not silence a plain listener: this one is heard as soon as the middle one
    // is paused.
    listen("low", -1, true)->getNode()->setVisible(false);
    TouchListener* middle = listen("middle", 0, true, true);
    EXPECT_EQ(tap(), "top+ middle+ middle- ");

    middle->getNode()->pause();
    EXPECT_EQ(tap(), "top+ low+ all+ low- all- ");
}

TEST_F(Input, AHandlerMayRemoveItsNodeOtherListenersAndTheScene) {
    listen("low", 0, true);
    TouchListener* top = listen("top", 1, true);
    // The handler destroys its own node and then still reads a captured string. At 40 characters
    // the string is too long for the usual in-place storage, so a closure freed too early would
    // tend to show up. The low listener must not be called afterwards.
    top->onBegan = [this, note = std::string(40, 'x')](const Touch&) {
        scene->removeAllChildren();
        Director::getInstance().replaceScene(Scene::create());
        log += note;
        return true;
    };
    EXPECT_EQ(tap(), std::string(40, 'x'));
}

TEST_F(Input, StoppingTheAnimationCancelsTheFingersThatAreDown) {
    listen("a", 0, true);
    player.press({1, 1}, 0);
    player.press({2, 2}, 1);
    Director::getInstance().stopAnimation();
    // The finger was already cancelled, so lifting it must not log an end as well.
    player.release(0);
    EXPECT_EQ(log, "a+ a+ ax ax ");
}

TEST_F(Input, NotificationsReachTheirObserversWhileTheyAreInTheScene) {
    Node* node = Node::create();
    scene->addChild(node);
    NotificationCenter::observe(*node, "bell", [&] {
        log += "heard";
        // The observer goes with its node, even while it is being notified, so the second bell
        // finds nobody.
        node->removeFromParent();
    });
    for (const char* name : {"other", "bell", "bell"}) NotificationCenter::post(name);
    EXPECT_EQ(log, "heard");
}

class Menus : public Input {
protected:
    static Node* picture() { return ColorLayer::create({}, {100, 60}); }

    MenuItemSprite* addItem(const std::string& name, Vec2 position) {
        auto* item = MenuItemSprite::create(picture(), picture(), nullptr, [=, this] { log += name; });
        item->setPosition(position);
        menu->addChild(item);
        return item;
    }

    // Adds the menu when its items are already in it. Its z of 1 puts it above listeners at 0.
    void SetUp() override { scene->addChild(menu, 1); }

    // Comes before the items, since addItem puts them into it. The menu's origin lies at (600,
    // 320), so the items are centred at x = 500 and x = 700 with a free gap between them.
    Menu* menu = Menu::create();
    MenuItemSprite* left = addItem("left", {-100, 0});
    MenuItemSprite* right = addItem("right", {100, 0});
};

TEST_F(Menus, ActivateTheItemUnderTheFingerOnRelease) {
    player.press({500, 320});
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    player.press(right, 1);
    player.release(1);
    EXPECT_EQ(log, "") << "a second finger is ignored";
    // The first finger slides from one item to the other; the item under it at release is the one
    // that fires.
    player.moveTo(right);
    EXPECT_TRUE(left->getNormalImage()->isVisible());
    player.release();
    // Lifting the finger away from all items activates none.
    player.drag(left, {0, 0});
    EXPECT_EQ(log, "right");
}

TEST_F(Menus, ClaimOnlyTouchesOnUsableItems) {
    listen("below", 0, false);
    EXPECT_EQ(tap({500, 320}), "left");
    EXPECT_EQ(tap({600, 320}), "below+ ");
    left->setEnabled(false);
    EXPECT_EQ(tap({500, 320}), "below+ ");
    EXPECT_TRUE(left->getNormalImage()->isVisible());
    // A hidden menu lets the touch through, whereas the plain listener in the same hidden scene
    // still hears it.
    scene->setVisible(false);
    EXPECT_EQ(tap({700, 320}), "below+ ");
}

TEST_F(Menus, SwitchedOffUnderTheFingerDoNotFireAndRecover) {
    player.press(left);
    menu->setEnabled(false);
    player.release();
    menu->setEnabled(true);
    player.press(left);
    menu->pause();
    player.release();
    menu->resume();
    EXPECT_EQ(log, "");
    // Shows that the interrupted touches left neither the menu blocked nor the left item selected.
    EXPECT_EQ(tap({700, 320}), "right");
    EXPECT_FALSE(left->isSelected());
}

TEST_F(Menus, AToggleAdvancesBeforeItsHandlerWhichMayRemoveTheMenu) {
    const auto subItem = [] { return MenuItemSprite::create(picture(), nullptr); };
    auto* toggle = MenuItemToggle::create({}, {subItem(), subItem()});
    // The first tap moves the index to 1 and logs it. The second returns it to 0, removes the menu
    // and then still reads the toggle, which must stay alive until its handler returns. The third
    // tap finds no menu.
    toggle->setCallback([&] {
        if (toggle->getSelectedIndex() == 0) menu->removeFromParent();
        log += std::to_string(toggle->getSelectedIndex());
    });
    menu->addChild(toggle);
    for (int i = 0; i < 3; ++i) player.tap({600, 320});
    EXPECT_EQ(log, "10");
}

TEST_F(Input, AScrollViewClipsFollowsGlidesAndBouncesBack) {
    ScrollView* view = ScrollView::create({400, 200}, {400, 1000});
    view->setPosition(100, 100);
    view->getInnerContainer()->addChild(ColorLayer::create({255, 0, 0, 255}, {400, 1000}));
    scene->addChild(view);
    const auto y = [&] { return view->getInnerContainerPosition().y; };
    const Image shot = player.look();
    // Image rows count from the top of the 640-pixel screen, so 640 - 105 is a row just inside the
    // view, whose lower edge is at y = 100.
    EXPECT_EQ(shot.at(200, 640 - 105).r, 255);
    EXPECT_EQ(shot.at(200, 640 - 95).r, 0);

    player.drag({50, 150}, {50, 250});
    // The content starts at 200 - 1000 = -800, which shows its top; 0 shows its bottom.
    EXPECT_EQ(y(), -800) << "a touch outside";
    player.press({200, 150});
    player.moveTo({200, 250});
    // Resting takes away the finger's speed, so the content stays where the 100-pixel move left
    // it.
    player.wait(0.5f);
    player.release();
    player.wait(1);
    EXPECT_NEAR(y(), -700, 0.1) << "a finger that rests before it lifts";

    player.drag({200, 150}, {200, 250});
    player.wait(2);
    // The drag alone leads from -700 to -600; the rest is the glide after release.
    EXPECT_GT(y(), -520);

    view->setInnerContainerPosition({0, -10});
    // Pulls the content past its limit of 0, from where it must return by itself.
    player.drag({200, 150}, {200, 280});
    EXPECT_GT(y(), 20);
    player.wait(2);
    EXPECT_EQ(y(), 0);
}

}  // namespace
}  // namespace dusk
