#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace dusk {

struct BackgroundItem;

/// One parallax layer of the scenery. With a scroll factor of 1 it moves with the field, with 0 it stays on the screen.
class ZoBackgroundNode : public Node {
public:
    /// A layer of one picture that begins at 0 repeats it until it covers a stage of that width.
    static ZoBackgroundNode* create(const BackgroundItem& item, float stageWidth);

    /// `scroll` is the position of its parent, the battle view.
    void followScroll(Vec2 scroll) { setPosition(-scroll.x * (1 - scrollFactor_), scroll.y); }

private:
    /// Answers the picture's width.
    float addPicture(const std::string& frame, float left);

    float scrollFactor_ = 1;
};

}  // namespace dusk
