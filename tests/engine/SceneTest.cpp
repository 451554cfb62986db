/*
 * Runs a real scene through whole frames and checks what its nodes do and in which order. Witness
 * nodes append their updates, entries, exits and draws to one string owned by the fixture, so a
 * test can compare a frame's order with a single literal. Frames are run by the player or straight
 * through the director. Since the witnesses keep a reference to that string, the scene has to be
 * ended before the fixture's members are destroyed.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"
#include "support/Player.h"

namespace dusk {
namespace {

/// Notes what happens to it.
struct Witness : Node {
    Witness(std::string& log, std::string name) : log(log), name(std::move(name)) {}
    void update(float) override { log += name + ".update "; }
    void onEnter() override {
        log += name + ".enter ";
        Node::onEnter();
    }
    void onExit() override {
        log += name + ".exit ";
        Node::onExit();
    }
    void draw(Renderer&, const Affine&) override {
        log += name + " ";
        if (onDraw) onDraw();
    }

    std::string& log;
    std::string name;
    std::function<void()> onDraw;
};

class SceneGraph : public testing::Test {
protected:
    void TearDown() override {
        director.end();
        player.frames();
    }

    Witness* add(Node* parent, const std::string& name, int z = 0) {
        auto* witness = makeAutoreleased<Witness>(log, name);
        parent->addChild(witness, z);
        return witness;
    }

    std::string nextFrame() {
        // Drops what was logged while the test was being set up, such as nodes entering, so that
        // the result covers this frame alone.
        log.clear();
        player.frames();
        return log;
    }

    std::string log;
    Player player;
    Director& director = Director::getInstance();
    // Shown through player, which therefore has to be declared above it: members are initialised
    // in the order of declaration.
    Scene* scene = player.show(Scene::create());
};

TEST_F(SceneGraph, ScalesAndTurnsClockwiseAboutTheAnchor) {
    Node* node = Node::create();
    node->setContentSize({100, 40});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(300, 200);
    node->setScale(2);
    node->setRotation(90);
    scene->addChild(node);
    // The anchor lies at (50, 20), so this point is 50 to its right: doubled to 100 and turned a
    // quarter clockwise, it ends 100 below (300, 200).
    EXPECT_LT(node->convertToWorldSpace({100, 20}).distanceTo({300, 100}), 0.01f);
    EXPECT_TRUE(node->containsWorldPoint({335, 295}));
    // Turned back and halved, the offset (45, 0) becomes (0, 22.5) from the anchor: a height of
    // 42.5, just past the content's 40.
    EXPECT_FALSE(node->containsWorldPoint({345, 200}));

    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->convertToWorldSpace({}), Vec2(10, 20));
    layer->setScale(0.5f);
    // The position places the layer's corner, but scaling is about its middle: with 1200 by 640,
    // 10 + 600 / 2 = 310 and 20 + 320 / 2 = 180.
    EXPECT_EQ(layer->convertToWorldSpace({}), Vec2(310, 180));
}

TEST_F(SceneGraph, DrawsByZThenArrivalAndSurvivesRemovalWhileDrawing) {
    Node* parent = add(scene, "parent");
    Witness* a = add(parent, "a");
    Witness* b = add(parent, "b");
    add(parent, "below", -1);
    add(parent, "c");
    add(parent, "hidden")->setVisible(false);
    EXPECT_EQ(nextFrame(), "below parent a b c ");

    // The value does not change, yet setting it puts the node behind its equals, as if it had just
    // arrived.
    a->setZOrder(0);
    EXPECT_EQ(nextFrame(), "below parent b c a ");

    // The closure is stored in b itself and still reads its captures after the first removal, so b
    // has to stay alive until its draw returns.
    b->onDraw = [&] {
        b->removeFromParent();
        a->removeFromParent();
    };
    EXPECT_EQ(nextFrame(), "below parent b b.exit a.exit c ");
}

TEST_F(SceneGraph, OpacityCascadesOnlyWhereSwitchedOn) {
    Node* top = add(scene, "top");
    Node* middle = add(top, "middle");
    Node* bottom = add(middle, "bottom");
    top->setOpacity(51);
    EXPECT_EQ(middle->getDisplayedOpacity(), 255);
    top->setCascadeOpacityEnabled(true);
    EXPECT_EQ(middle->getDisplayedOpacity(), 51);
    EXPECT_EQ(bottom->getDisplayedOpacity(), 255);
}

TEST_F(SceneGraph, RefusesANullOrAdoptedChild) {
    const LogCapture errors;
    Node* parent = add(scene, "parent");
    parent->addChild(nullptr);
    parent->addChild(add(scene, "taken"));
    EXPECT_TRUE(parent->getChildren().empty());
    EXPECT_EQ(errors.count("addChild"), 2);
}

TEST_F(SceneGraph, AFrameRunsActionsUpdatesTicksReplacementAndDrawing) {
    add(scene, "late")->scheduleUpdate(1);
    add(scene, "early")->scheduleUpdate(-1);
    scene->scheduleTick([this](float) { log += "tick "; });
    scene->runAction(act::call([this] {
        log += "action ";
        Scene* next = Scene::create();
        add(next, "next");
        director.replaceScene(next);
    }));
    // The replacement is requested first but waits until updates and ticks are done; the old scene
    // then exits without being drawn. Updates go by priority, -1 before 1, not by arrival.
    EXPECT_EQ(nextFrame(), "action early.update late.update tick late.exit early.exit next.enter next ");
}

TEST_F(SceneGraph, ATickMayRemoveItsOwnAndOtherNodes) {
    // Forty characters exceed what common std::string implementations keep inline, so note would
    // be freed with the closure if removing the node destroyed it in mid-call.
    add(scene, "first")->scheduleTick([this, note = std::string(40, 'x')](float) {
        scene->removeAllChildren();
        log = note;
    });
    add(scene, "second")->scheduleTick([](float) { FAIL(); });
    EXPECT_EQ(nextFrame(), std::string(40, 'x'));
}

TEST_F(SceneGraph, TimeSpentAwayIsNotPlayed) {
    std::vector<float> steps;
    scene->scheduleTick([&](float dt) { steps.push_back(dt); });
    director.stopAnimation();
    clocks::advance(100);
    director.runFrame();
    clocks::advance(100);
    director.startAnimation();
    director.runFrame();
    clocks::advance(0.25);
    director.runFrame();
    // The frame run while stopped adds no step. The first one after the start steps by 0, not by
    // the 200 seconds that went by.
    EXPECT_THAT(steps, testing::ElementsAre(0, testing::FloatEq(0.25f)));
}

TEST_F(SceneGraph, FadesThroughBlackAndDropsInputMeanwhile) {
    int keys = 0;
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create({255, 255, 255, 255}));
    next->addListener(KeyListener::create([&](KeyCode) { ++keys; }));
    director.fadeToScene(next, 0.4f);

    player.wait(0.15f);
    EXPECT_EQ(player.scene(), scene);
    // The scenes change halfway through the fade, 0.2 seconds in: not yet at 0.15, but before
    // 0.25, when the screen is black.
    ASSERT_TRUE(player.waitUntil([&] { return player.scene() == next; }, 0.1f));
    EXPECT_EQ(player.look().at(5, 5).r, 0);
    player.back();
    player.wait(0.25f);
    EXPECT_EQ(player.look().at(5, 5).r, 255);
    player.back();
    EXPECT_EQ(keys, 1);
}

}  // namespace
}  // namespace dusk
