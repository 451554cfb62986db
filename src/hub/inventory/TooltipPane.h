#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace dusk {

class OutLineLabel;

/// The part of a tooltip that scrolls. It stands at the window's centre and shows its content only between two heights,
/// so long texts run under neither the heading nor the buttons.
class TooltipPane : public Node {
public:
    static TooltipPane* create() { return makeAutoreleased<TooltipPane>(); }
    TooltipPane();

    /// What the page puts its labels in. Unscrolled, its origin is the window's centre.
    Node* getContent() const { return content_; }
    /// The heights in the window between which the content shows.
    void setOpening(float bottom, float top);
    /// Lays a picture as high as the opening behind the content. It comes and goes with the tooltip.
    void addWell(const std::string& frame);
    /// Puts a label of the content with its top edge at `top`, and answers where its bottom edge is.
    static float stack(OutLineLabel* label, float x, float top);

    /// The largest y at which the content may rest; a negative one counts as 0.
    void setScrollLimit(float limit);
    /// Sets the limit that lets content reaching down to that y be scrolled into the opening.
    void allowScrollingTo(float contentBottom);
    float getScrollLimit() const { return scrollLimit_; }
    float getScroll() const { return content_->getPositionY(); }
    /// Goes a little beyond either end at most.
    void setToolTipNodePosition(float y);
    /// The finger has let go at that y: beyond an end, the content springs back.
    void releaseAt(float y);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> content_;
    Rect opening_;
    float scrollLimit_ = 0;
};

}  // namespace dusk
