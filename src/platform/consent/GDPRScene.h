#pragma once

#include "engine/scene/Layer.h"

namespace dusk {

class Scene;

/// The GDPR consent at start-up. Agreeing leads to the intro; the only other way out is the back key, which ends the
/// application. It comes before the string table is loaded, so its words are in its pictures.
class GDPRScene : public Layer {
public:
    static Scene* createScene();

    bool init() override;
    void onKeyReleased(KeyCode key) override;
};

}  // namespace dusk
