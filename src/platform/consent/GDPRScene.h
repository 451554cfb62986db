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

    /// What the buttons do, by tag: agree and go on to the intro, open the description page, or end the application.
    enum { agreeTag = 0, learnMoreTag = 1, quitTag = 2, otherQuitTag = 3 };
    void callback_btn(int tag);
};

}  // namespace dusk
