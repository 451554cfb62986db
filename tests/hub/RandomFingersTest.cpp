/*
 * Feeds the hub thousands of random gestures and checks again and again that a player can still
 * get out of every popup and use it. One generator, seeded by the test parameter, drives
 * everything: somewhere picks a point and act picks what the fingers do there. The main loop
 * enters the hub anew after a scene change and calls expectAWayHome on every 60th step.
 */
#include <random>

#include "engine/core/Clock.h"
#include "engine/ui/MenuItem.h"
#include "framework/transition/WyFadeTransition.h"
#include "hub/inventory/BaseInvenSprite.h"
#include "popup/PopUpLayer.h"
#include "support/HubTest.h"

namespace dusk {
namespace {

/// An impatient player with two fingers, who aims at buttons and icons and never waits for an animation.
class RandomFingers : public HubTest, public testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to limit - 1 for a positive limit. All random choices draw from here in turn, so one
    // added or moved call changes the whole run of a seed.
    int below(int limit) { return static_cast<int>(dice_() % limit); }

    template <class T>
    static void collectShown(Node* node, std::vector<Node*>& found) {
        // A hidden node ends the search for its whole branch, since its children are not drawn
        // either.
        if (!node->isVisible()) return;
        if (dynamic_cast<T*>(node)) found.push_back(node);
        for (const auto& child : node->getChildren()) collectShown<T>(child, found);
    }

    Vec2 somewhere() {
        // With a popup open, three picks in four aim inside it and the rest at the whole hub,
        // including what lies behind.
        Node* root = hub->getTopPopup() && below(4) > 0 ? static_cast<Node*>(hub->getTopPopup()) : hub;
        std::vector<Node*> targets;
        if (below(2) == 0) collectShown<BaseInvenSprite>(root, targets);
        if (targets.empty()) collectShown<MenuItem>(root, targets);
        // One pick in five ignores the targets. The braces draw x before y, which keeps a seed
        // repeatable.
        if (targets.empty() || below(5) == 0) return {below(1200), below(640)};
        return Player::Target(targets[below(static_cast<int>(targets.size()))]).point();
    }

    void act() {
        const Vec2 first = somewhere();
        const Vec2 second = somewhere();
        switch (below(12)) {
            case 0: return player.doubleTap(first);
            case 1: return player.drag(first, second - Vec2{0, 45}, 0.1f);
            case 2: return player.back();
            case 3:
                // The first finger stays down while the second presses and lifts, with a back key
                // or some frames in between.
                player.press(first);
                player.moveTo(second);
                below(2) == 0 ? player.back() : player.frames();
                player.press(second, 1);
                player.release(1);
                return player.release();
            case 4: return clocks::advance(below(4000));
            case 5:
            case 6: return player.wait(0.35f);
            default: return player.tap(first);
        }
    }

    void waitOutSceneChange() {
        ASSERT_TRUE(player.waitUntil([] { return !WyFadeTransition::sharedManager()->isChanging(); }));
    }

    /// Every popup that is shown can be left, after which the hub takes input again.
    void expectAWayHome() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            player.wait(1);
            if (!hub->getTopPopup()) break;
            if (player.sees("g_select_reward")) player.tap(winCenter());
            player.back();
        }
        // Looks through the whole hub, so it also finds a visible popup that getTopPopup does not
        // report.
        std::vector<Node*> popups;
        collectShown<PopUpLayer>(hub, popups);
        ASSERT_TRUE(popups.empty()) << testing::PrintToString(player.texts());

        if (hub->getPanel() != HubPanel::home) player.back();
        player.tap("g_equip");
        ASSERT_EQ(hub->getPanel(), HubPanel::items);
        EXPECT_TRUE(player.sees(std::to_string(hubGame::gold())));
        EXPECT_TRUE(player.sees(std::to_string(hubGame::cash())));
        player.back();
    }

private:
    std::mt19937 dice_{GetParam()};
};

TEST_P(RandomFingers, NeverLeaveTheHubStuck) {
    hubGame::advance();
    hubGame::setTutorialsSeen(false);
    if (GetParam() % 2 == 0) hubGame::setCash(30);
    enterHub();

    for (int step = 1; step <= 3000 && !HasFailure(); ++step) {
        act();
        if (WyFadeTransition::sharedManager()->isChanging()) {
            waitOutSceneChange();
            enterHub();
        }
        if (step % 60 == 0) expectAWayHome();
    }
}

// The end of the range is left out, which gives seeds 1 to 4, and the even ones start with 30
// cash.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomFingers, testing::Range(1u, 5u));

}  // namespace
}  // namespace dusk
