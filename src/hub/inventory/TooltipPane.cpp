/*
 * Scrolls a tooltip's text inside a clipped opening. The page stacks labels in the content node
 * and derives the scroll limit from the lowest edge. Dragging then moves that node between 0 and
 * the limit with a little slack, and letting go animates it back into range.
 */
#include "hub/inventory/TooltipPane.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "framework/Layout.h"

namespace dusk {
namespace {

constexpr float usualBottom = 192;
constexpr float usualTop = 418;
constexpr float wellX = 321;
constexpr float overscroll = 40;
constexpr float springSeconds = 0.3f;

}  // namespace

TooltipPane::TooltipPane() : content_(Node::create()) {
    setPosition(winCenter());
    setOpening(usualBottom, usualTop);
    addChild(content_);
}

void TooltipPane::setOpening(float bottom, float top) {
    opening_ = {0, bottom, winSize().width, top - bottom};
}

void TooltipPane::addWell(const std::string& frame) {
    // Turns the opening's window height into the pane's own coordinates.
    addSprite(this, frame, {wellX, opening_.center().y - getPositionY()}, -1);
}

float TooltipPane::stack(OutLineLabel* label, float x, float top) {
    const float height = label->getShownSize().height;
    // With a middle anchor, a label 20 high and top 100 is placed at 90, and 80 is returned.
    label->setPosition(x, top - height * (1 - label->getAnchorPoint().y));
    return top - height;
}

void TooltipPane::setScrollLimit(float limit) {
    scrollLimit_ = std::max(limit, 0.f);
}

void TooltipPane::allowScrollingTo(float contentBottom) {
    // With the pane at 320, the opening's bottom at 192 and content down to -200, the limit is 72.
    setScrollLimit(opening_.minY() - (getPositionY() + contentBottom));
}

void TooltipPane::setToolTipNodePosition(float y) {
    content_->stopAllActions();
    content_->setPosition(0, std::clamp(y, -overscroll, scrollLimit_ + overscroll));
}

void TooltipPane::releaseAt(float y) {
    const float rest = std::clamp(y, 0.f, scrollLimit_);
    if (rest != y) content_->runAction(act::exponentialOut(act::moveTo(springSeconds, {0, rest})));
}

void TooltipPane::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!content_->isVisible()) return;

    // The opening is in the parent's coordinates, hence the parent's transform.
    renderer.pushClip(opening_, parentToWorld);
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace dusk
