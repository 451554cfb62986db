#pragma once

#include "engine/scene/Node.h"

namespace dusk {

/// The window-sized root of a screen. The director runs one at a time.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

}  // namespace dusk
