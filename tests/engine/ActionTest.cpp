/*
 * Runs tweens, easings, sequences, timers and frame animation on one shown node and compares its
 * properties, or the shared call counter, with values worked out by hand. Time moves when a test
 * hands the Director a frame of chosen length or plays frames through the player, so halfway
 * values can be exact. The fixture is built anew for each test, which starts the counter at zero.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "support/Player.h"

namespace dusk {
namespace {

using namespace act;

class Actions : public testing::Test {
protected:
    static void step(float dt) { Director::getInstance().runFrame(dt); }

    Player player;
    // Needs the player, which is why that is declared first: members are initialised in the order
    // of their declaration.
    Node* node = player.show(Node::create());
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Actions, TweensStartFromTheNodesValueAndEndExactly) {
    node->runAction(
        spawn({moveTo(1, {100, 40}), scaleTo(1, 3), fadeTo(1, 55), tintTo(1, {55, 255, 5}), rotateTo(1, 10)}));
    // Set after the action was added, yet it counts as the start: a tween reads the node when it
    // first runs. From 350 to 10 the short way is 20 degrees, so halfway is 0, where plain
    // averaging would give 180.
    node->setRotation(350);
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(50, 20));
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getOpacity(), 155);
    EXPECT_EQ(node->getColor(), (Color3{155, 255, 130}));
    EXPECT_EQ(node->getRotation(), 0);
    step(7);
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
    EXPECT_EQ(node->getOpacity(), 55);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, EasingsSetThePace) {
    const auto move = [] { return moveTo(1, {100, 0}); };
    // Expected x after a quarter of the time. For example, easeIn with 0.5 gives 0.25^0.5 = 0.5,
    // hence 50, and easeOut gives 0.25^2 = 0.0625, hence 6.25.
    const std::pair<Timed, float> atAQuarter[] = {
        {sineIn(move()), 7.61f},          {sineOut(move()), 38.27f},  {sineInOut(move()), 14.64f},
        {exponentialIn(move()), 0.55f},   {easeIn(move(), 0.5f), 50}, {easeOut(move(), 0.5f), 6.25f},
        {exponentialOut(move()), 82.32f},
    };
    for (const auto& [action, x] : atAQuarter) {
        node->setPosition({});
        node->runAction(action);
        step(0.25f);
        EXPECT_NEAR(node->getPositionX(), x, 0.01f);
        step(0.75f);
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(Actions, SequencesAndRepeatsLoseNoTimeInALongFrame) {
    const Relative out = moveBy(1, {10, 0});
    // Out, back and count take 2 seconds, so 4.5 seconds hold two rounds and half of a third move
    // out: two calls and x = 5.
    node->runAction(forever({out, out->reverse(), count}));
    step(4.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getPositionX(), 5);
}

TEST_F(Actions, RepeatingWhatTakesNoTimeRunsOnceAFrame) {
    node->runAction(forever({count}));
    player.frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, RelativeMovesAddUp) {
    node->runAction(moveBy(1, {10, 0}));
    node->runAction(moveBy(1, {0, 20}));
    step(0.5f);
    // A shift from elsewhere halfway through must survive, since relative moves add steps and do
    // not write absolute positions.
    node->setPosition(node->getPosition() + Vec2{100, 0});
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(110, 20));
}

TEST_F(Actions, WaitOutsideTheSceneAndWhilePausedAndEndWithCleanup) {
    const RefPtr<Node> child = Node::create();
    child->runAction(forever({delay(1), count}));
    step(5);
    node->addChild(child);
    step(1.5f);
    EXPECT_EQ(calls, 1);

    child->pause();
    step(5);
    child->removeFromParent(false);
    step(5);
    node->addChild(child);
    // Half of the second delay was spent before the pause, so the remaining half second completes
    // it. Adding the child back also ended its pause.
    step(0.5f);
    EXPECT_EQ(calls, 2);

    node->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, ACallbackMayStopRestartOrRemove) {
    constexpr int tag = 7;
    // The callback stops the very sequence it runs in, so the count behind it must not follow.
    node->runAction(sequence({[&] { node->stopActionByTag(tag); }, count}), tag);
    Node* doomed = Node::create();
    node->addChild(doomed);
    doomed->runAction(sequence({delay(0.5f), removeSelf(), count}));
    doomed->runAfter(0.5f, count);
    step(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(node->getChildren().empty());

    Node* later = Node::create();
    node->addChild(later);
    node->runAfter(0, [&] { later->runAfter(0.5f, count); });
    // Gives the node a running action before the frame in which its timer is added.
    later->runAction(delay(100));
    step(1);
    EXPECT_EQ(calls, 0) << "an action started during a frame gets none of that frame's time";
    step(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, AnimateShowsEachFrameAndKeepsTheLast) {
    Sprite* sprite = Sprite::create();
    node->addChild(sprite);
    const std::vector frames{SpriteFrame::placeholder("a"), SpriteFrame::placeholder("b"),
                             SpriteFrame::placeholder("c")};
    sprite->runAction(makeRef<Animate>(makeRef<Animation>(frames, 1.0f)));
    std::string shown;
    for (int i = 0; i < 5; ++i) {
        // Samples at 0.75, 1.5, 2.25, 3 and 3.75 seconds, with one second to a frame.
        step(0.75f);
        shown += sprite->getFrameName();
    }
    EXPECT_EQ(shown, "abccc");
}

}  // namespace
}  // namespace dusk
