#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace dusk {

class SpriteFrame;

/// A nine-slice picture: it fills its content size by stretching the middle of a frame, while the corners keep their
/// size (and shrink only when they do not fit). It starts at the frame's size, anchored at its centre.
/// A missing frame is reported and gives an invisible placeholder.
class Scale9Sprite : public Node {
public:
    /// `capInsets` is the middle, in pixels from the untrimmed frame's top left corner; an empty one is the middle
    /// third.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = {});
    Scale9Sprite();
    ~Scale9Sprite() override;

    /// Also takes the frame's size.
    void setSpriteFrame(const std::string& name, const Rect& capInsets = {});
    const std::string& getFrameName() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    Rect middle_;  ///< from the frame's bottom left corner
};

}  // namespace dusk
