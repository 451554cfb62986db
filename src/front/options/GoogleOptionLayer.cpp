/*
 * Fills the common option popup with a single node and switches that node's buttons together with
 * the popup's own.
 */
#include "front/options/GoogleOptionLayer.h"

namespace dusk {

GoogleOptionLayer* GoogleOptionLayer::create(Handler onClose) {
    auto* popup = makeAutoreleased<GoogleOptionLayer>();
    popup->initWithTarget(std::move(onClose));
    return popup;
}

bool GoogleOptionLayer::initWithTarget(Handler onClose) {
    BaseOptionLayer::initWithTarget(std::move(onClose));
    serviceNode_ = addHidden(panel_, GoogleConfigNode::create(this));
    setConfig(serviceNode_);
    // Must follow the creation of serviceNode_, which the override uses.
    setLayerMenu(false);
    return true;
}

void GoogleOptionLayer::setLayerMenu(bool enabled) {
    BaseOptionLayer::setLayerMenu(enabled);
    serviceNode_->setEnabled(enabled);
}

}  // namespace dusk
