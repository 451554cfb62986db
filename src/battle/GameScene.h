#pragma once

#include "engine/scene/Layer.h"

namespace dusk {

class Scene;

/// Puts the battle scene together: the view, the HUD and the alerts, for the stage that the world holds.
/// The layer itself shows nothing; it is there to learn when the scene is left.
class GameScene : public Layer {
public:
    static constexpr int hudTag = 72059;

    /// Also tells the Java side that a battle begins, and has the menu open when the app goes to the background.
    static Scene* scene();
    static GameScene* create();

    void onExit() override;
};

}  // namespace dusk
