/*
 * Builds the simple and the manual node once and then swaps which of them is current. The simple
 * node is the starting one, to which back returns, and touches reach its radio buttons only while
 * it shows.
 */
#include "front/options/IngameOptionLayer.h"

#include "front/options/ManualConfigNode.h"

namespace dusk {

IngameOptionLayer* IngameOptionLayer::create(const std::string& caption, Handler onClose, Handler onRetry,
                                             Handler onReturn) {
    auto* popup = makeAutoreleased<IngameOptionLayer>();
    popup->initWithTarget(caption, std::move(onClose), std::move(onRetry), std::move(onReturn));
    return popup;
}

// The header only declares ManualConfigNode; here its definition is known when the RefPtr to it is
// destroyed.
IngameOptionLayer::IngameOptionLayer() = default;
IngameOptionLayer::~IngameOptionLayer() = default;

bool IngameOptionLayer::initWithTarget(const std::string& caption, Handler onClose, Handler onRetry, Handler onReturn) {
    BaseOptionLayer::initWithTarget(std::move(onClose));
    listenToTouches(TouchMode::allAtOnce);
    manualNode_ = addHidden(panel_, ManualConfigNode::create(this));
    simpleNode_ = addHidden(panel_, SimpleConfigNode::create(this, caption, std::move(onRetry), std::move(onReturn)));
    setConfig(simpleNode_);
    setLayerMenu(false);
    return true;
}

void IngameOptionLayer::setLayerMenu(bool enabled) {
    BaseOptionLayer::setLayerMenu(enabled);
    simpleNode_->menuOnOff(enabled);
}

bool IngameOptionLayer::back() {
    if (getCurrentConfig() == simpleNode_.get()) return false;
    changeSimpleConfig();
    return true;
}

void IngameOptionLayer::changeSimpleConfig() {
    // changeConfig does not touch the arrows, so each of these two methods sets them for its own
    // node.
    visiblePage(false);
    changeConfig(simpleNode_);
}

void IngameOptionLayer::changeManualConfig() {
    visiblePage(true);
    changeConfig(manualNode_);
}

void IngameOptionLayer::onTouchesBegan(Touches touches) {
    // Touches are listened to from the start, so those that come while the popup is hidden or
    // shows the manual are dropped here.
    if (!isVisible() || getCurrentConfig() != simpleNode_.get()) return;
    for (const Touch& touch : touches) simpleNode_->touchControls(touch.location);
}

}  // namespace dusk
