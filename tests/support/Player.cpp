/*
 * Turns gestures into view events and plays the frames that they need. Every press, move and
 * release passes through `touch`, which remembers the finger's place, and `send`, which posts the
 * event and plays one frame. `frames` is where time passes: it waits for network replies, moves
 * the clocks and then runs the director. Lookups by name go through the shown nodes, and pixels
 * are drawn only on request.
 */
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Saturate.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/Finder.h"
#include "support/LoopbackServer.h"
#include "support/TestPaths.h"

namespace dusk {
namespace {

constexpr Size viewSize{1200, 640};
constexpr int fingerCount = 10;

// Rounds up to whole frames. The small allowance keeps a rounding error from adding one: 0.5 s is
// 30 frames even if the division gives slightly more, while 0.51 s is 31 and 0 s is none.
int framesIn(float seconds) {
    return toInt(std::ceil(seconds / Player::frameSeconds - 0.01f));
}

void failToFind(const std::string& name) {
    ADD_FAILURE() << "\"" << name << "\" is not on the screen, which reads " << testing::PrintToString(shownTexts());
}

// Searches from the last child in drawing order to the first, and tests a node only after all its
// descendants, so what is drawn over other things tends to be found first.
Node* topmost(Node& node, const std::function<bool(Node*)>& wanted) {
    const auto& children = node.getSortedChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* found = topmost(**child, wanted)) return found;
    }
    return wanted(&node) ? &node : nullptr;
}

}  // namespace

Player::Target::Target(const Node* node) {
    if (node) {
        point_ = node->convertToWorldSpace(node->getCenter());
    } else {
        // The point keeps its default of (-1000, -1000), so the touch that follows lands outside
        // the view.
        ADD_FAILURE() << "The node to touch is null";
    }
}

// The place is taken once, here; a node that moves afterwards is not followed.
Player::Target::Target(const std::string& name) {
    const std::vector<Node*> found = findShown(name);
    if (found.empty()) {
        failToFind(name);
    } else {
        *this = Target(found.front());
    }
}

Player::Player() : fingers_(fingerCount) {
    Director& director = Director::getInstance();
    // The director outlives a player, so a later player in the same process goes on with the view
    // that is there.
    if (!director.getView()) director.setView(GLView::createOffscreen(viewSize));
    Renderer::instance().setRasterising(false);
}

void Player::runScene(Node* node) {
    auto* scene = dynamic_cast<Scene*>(node);
    if (!scene) {
        scene = Scene::create();
        scene->addChild(node);
    }
    Director::getInstance().replaceScene(scene);
    // The second is the frame after a replacement, in which no time passes.
    frames(2);
}

Scene* Player::scene() const {
    return Director::getInstance().getRunningScene();
}

void Player::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Between here and the frame's poll of the network only the input is read, which asks the network nothing.
        if (!awaitReplies()) {
            const std::string fault = stallFault();
            // A stall is only reported. The frame is played all the same, and the next one may
            // wait for the full limit again.
            if (onStall) {
                onStall(fault);
            } else {
                ADD_FAILURE() << fault;
            }
        }
        // The clocks move first, so that code run by the frame already reads the new time.
        clocks::advance(1.0 / 60);
        Director::getInstance().runFrame(frameSeconds);
    }
}

void Player::wait(float seconds) {
    frames(framesIn(seconds));
}

// The condition is tested before the first frame and after the last. A limit of 0 tests it once
// and plays nothing; 1 s allows 60 frames and 61 tests.
bool Player::waitUntil(const std::function<bool()>& condition, float limit) {
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0) return false;
        frames();
    }
    return true;
}

bool Player::waitFor(const std::string& name, float limit) {
    const bool seen = waitUntil([&] { return sees(name); }, limit);
    if (!seen) failToFind(name);
    return seen;
}

void Player::tap(Target target) {
    // Zero seconds add no frame, so a tap takes two: one for the press and one for the release.
    hold(target, 0);
}

void Player::doubleTap(Target target) {
    tap(target);
    // With the frame of the first release, the two presses come four frames apart.
    frames(2);
    tap(target);
}

void Player::hold(Target target, float seconds) {
    press(target);
    wait(seconds);
    release();
}

void Player::drag(Target from, Target to, float seconds, float holdFirst) {
    press(from);
    wait(holdFirst);
    // At least one step, so that a drag of 0 s still moves. For 0.25 s there are 15: 14 on the
    // way, and a last one aimed at `to` itself, which makes the end exact.
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step < steps; ++step) moveTo(from.point().lerp(to.point(), float(step) / float(steps)));
    moveTo(to);
    release();
}

void Player::press(Target target, int finger) {
    touch(ViewEvent::Kind::touchBegan, finger, target.point());
}

void Player::moveTo(Target target, int finger) {
    touch(ViewEvent::Kind::touchMoved, finger, target.point());
}

void Player::release(int finger) {
    // Lifts the finger where it was last put down or moved to. A finger outside 0 to 9 throws.
    touch(ViewEvent::Kind::touchEnded, finger, fingers_.at(finger));
}

void Player::cancel(int finger) {
    touch(ViewEvent::Kind::touchCancelled, finger, fingers_.at(finger));
}

void Player::touch(ViewEvent::Kind kind, int finger, Vec2 point) {
    fingers_.at(finger) = point;
    send({.kind = kind, .finger = finger, .position = point});
}

void Player::send(const ViewEvent& event) {
    Director::getInstance().getView()->post(event);
    frames();
}

bool Player::reads(const std::string& part) const {
    return std::ranges::any_of(shownTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

Node* Player::find(const std::string& name) const {
    const std::vector<Node*> found = findShown(name);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Player::findAll(const std::string& name) const {
    return findShown(name);
}

std::vector<std::string> Player::texts() const {
    return shownTexts();
}

Node* Player::findWhere(const std::function<bool(Node*)>& wanted) const {
    return scene() ? topmost(*scene(), wanted) : nullptr;
}

Image Player::look() const {
    Renderer& renderer = Renderer::instance();
    // Rasterising is on for this one drawing only. No frame is played, so neither the clocks nor
    // the game move.
    renderer.setRasterising(true);
    Director::getInstance().drawScene();
    Image picture = renderer.readPixels(*Director::getInstance().getView());
    renderer.setRasterising(false);
    return picture;
}

Image Player::screenshot(const std::string& name) const {
    Image picture = look();
    std::filesystem::create_directories(buildPath("screenshots"));
    EXPECT_TRUE(picture.savePng(buildPath("screenshots/" + name + ".png")));
    return picture;
}

}  // namespace dusk
