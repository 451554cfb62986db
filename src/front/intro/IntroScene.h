#pragma once

#include "engine/scene/Layer.h"

namespace dusk {

class Scene;

/// The publisher's logo on white, behind which the tables are read and a waiting cloud save is applied. The title
/// follows; from the second launch on, the more-games page may come in between.
class IntroScene : public Layer {
public:
    static Scene* scene();
    bool init() override;

    /// Ends the application. The intro has no control that calls it.
    static void menuCloseCallback();

private:
    void makeInitScene();

    RefPtr<Node> logo_;
};

}  // namespace dusk
