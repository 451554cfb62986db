#pragma once

#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "framework/transition/WyFadeTransition.h"
#include "platform/more/MoreManager.h"
#include "state/save/GameDataManager.h"
#include "support/GameTest.h"
#include "support/MoreGamesServer.h"

namespace dusk {

inline GameDataManager& saves() {
    return *GameDataManager::sharedManager();
}

/// Starts the more-games service and waits, with the game's time standing still, until it has its catalogue.
inline void offerMoreGames(FakeJava& java) {
    MoreGamesServer server;
    server.startService(java);
    while (!MoreManager::getInstance()->getIconlist() && !HttpClient::getInstance()->isIdle()) {
        EXPECT_TRUE(awaitReplies());
        Director::getInstance().runFrame(0);
    }
}

/// The whole game, with the steps that lead through its front scenes.
struct FrontGame : WholeGame {
    /// Waits for the end of a scene change, and answers where it led.
    ReservedClassType arrive() {
        const WyFadeTransition& transition = *WyFadeTransition::sharedManager();
        EXPECT_TRUE(transition.isChanging());
        EXPECT_TRUE(player.waitUntil([&] { return !transition.isChanging(); }));
        return transition.getCurrentType();
    }

    ReservedClassType tapTitle() {
        player.waitFor("title_bg.png");
        player.tap({600, 320});
        return arrive();
    }

    /// From the launch of a game whose first slot is in use to the hub's open options.
    void openHubOptions() {
        tapTitle();
        tapAndSettle("g_gameStart");
        player.waitFor("button_option.png");
        player.settle();
        tapAndSettle("button_option.png");
    }

    void tapAndSettle(Player::Target target) {
        player.tap(target);
        player.settle();
    }
};

}  // namespace dusk
