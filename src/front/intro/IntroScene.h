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

private:
    void makeInitScene();

    RefPtr<Node> logo_;
};

}  // namespace dusk
