#pragma once

#include "battle/view/ImageManager.h"
#include "support/BattleGame.h"
#include "support/HubGame.h"
#include "support/ScreenTest.h"
#include "world/World.h"

namespace dusk {

/// A new game on the starter tables, with sound on. A test shapes the game with the functions of HubGame.h and
/// BattleGame.h, then enters a stage. The hub is an empty scene.
class BattleScreenTest : public ScreenTest {
protected:
    BattleScreenTest();

    /// Builds the battle scene, in place of any earlier one, and plays until the stage has begun.
    void enterBattle(int number = 1, StageKind kind = StageKind::normal);
    /// Wins the stage and waits until the stage-end screen has slid in.
    void win();
    GameObject& hero() const { return *world.hero; }

    World& world = *World::get();
    ImageManager* view = nullptr;
};

}  // namespace dusk
