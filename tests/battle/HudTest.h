#pragma once

#include <fmt/core.h>

#include "framework/settings/WyStandardUserDefaults.h"
#include "framework/transition/WyFadeTransition.h"
#include "state/save/GameDataManager.h"
#include "support/BattleScreenTest.h"
#include "world/stage/Stage.h"

namespace dusk {

/// A battle as the HUD's tests want it: saved as the map saves it, and with no monsters coming by themselves.
class HudTest : public BattleScreenTest {
protected:
    static constexpr Vec2 padCenter{133, 125};
    /// A stage that gives no hints.
    static constexpr int plainStage = 7;

    static Vec2 skillButton(int slot) { return {555 + 96 * slot, 67}; }

    void enterQuietly(int number = plainStage, StageKind kind = StageKind::normal) {
        enterBattle(number, kind);
        battleGame::stopSpawning();
        GameDataManager::sharedManager()->saveGameDataXML();
    }

    void tapAndSettle(Player::Target target) {
        player.tap(target);
        player.settle();
    }

    void backAndSettle() {
        player.back();
        player.settle();
    }

    /// Plays until the scene of that type has taken the place of this one.
    void expectSceneChange(ReservedClassType type) {
        WyFadeTransition& transition = *WyFadeTransition::sharedManager();
        ASSERT_TRUE(transition.isChanging());
        ASSERT_TRUE(player.waitUntil([&] { return !transition.isChanging(); }));
        EXPECT_EQ(transition.getCurrentType(), type);
    }
};

}  // namespace dusk
