#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace dusk {

struct BackgroundItem;
class Sprite;

/// One parallax layer of the scenery. With a scroll factor of 1 it moves with the field, with 0 it stays on the screen.
class ZoBackgroundNode : public Node {
public:
    /// A layer of one picture that begins at 0 repeats it until it covers a stage of that width. It holds one copy more
    /// than the window can show at once: the window's width over the picture's, rounded up, plus two (three of a
    /// 1,200 px picture in a 1,200 px window, forty of a 32 px one), or every copy of a stage that has fewer. It moves
    /// them along as the field scrolls, so that a long stage costs no more than a short one.
    static ZoBackgroundNode* create(const BackgroundItem& item, float stageWidth);

    /// `scroll` is the position of its parent, the battle view.
    void followScroll(Vec2 scroll);

private:
    /// Answers the picture.
    Sprite* addPicture(const std::string& frame, float left);
    /// Puts the copies side by side from the one that the left edge of the window shows at `scrollX`.
    void placeCopies(float scrollX);

    float scrollFactor_ = 1;
    /// The repeated picture's copies, left to right, and how many the stage has in all beyond the first.
    std::vector<Sprite*> copies_;
    float copyWidth_ = 0;
    int lastCopy_ = 0;
};

}  // namespace dusk
