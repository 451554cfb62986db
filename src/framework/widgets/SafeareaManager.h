#pragma once

#include "engine/scene/Node.h"

namespace dusk {

/// The scales that fit screens and backgrounds into the display's safe area. With the exact fit they are all 1.
class SafeareaManager {
public:
    static SafeareaManager* getInstance() {
        static SafeareaManager instance;
        return &instance;
    }

    void fixScreenScale(Node* layer, float factor = 1) const { apply(*layer, screenScale_ * factor); }
    void fixBgScale(Node* node, float factor = 1) const { apply(*node, bgScale_ * factor); }

    Vec2 getScreenScale() const { return screenScale_; }
    Vec2 getBgScale() const { return bgScale_; }
    Vec2 getTempScreenScale() const { return tempScreenScale_; }

private:
    static void apply(Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }

    Vec2 screenScale_{1, 1};
    Vec2 bgScale_{1, 1};
    Vec2 tempScreenScale_{1, 1};
};

}  // namespace dusk
