#pragma once

#include "hub/scene/StatusScene.h"
#include "support/HubGame.h"
#include "support/ScreenTest.h"
#include "world/GameObject.h"

namespace dusk {

/// A new game on the starter tables, with the hub's explanations marked as seen. A test shapes the game with the
/// functions of HubGame.h, then calls `enterHub`. Every other scene is an empty one.
class HubTest : public ScreenTest {
protected:
    HubTest();

    /// Builds a hub and shows it, in place of any earlier one.
    void enterHub();
    /// Taps, and waits until a popup would have opened or closed.
    void tapAndSettle(Player::Target target);
    void backAndSettle();
    /// Forgets the live game, loads it from its file and enters the hub again: what was not saved is gone.
    void reloadFromDisk();

    StatusScene* hub = nullptr;
};

}  // namespace dusk
