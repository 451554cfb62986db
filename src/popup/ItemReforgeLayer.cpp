/*
 * Builds a yes/no question from a fixed text and lays a glow on its panel.
 */
#include "popup/ItemReforgeLayer.h"

#include "data/text/GlobalString.h"

namespace dusk {

ItemReforgeLayer* ItemReforgeLayer::create(Handler onYes, Handler onNo) {
    auto* popup = makeAutoreleased<ItemReforgeLayer>();
    popup->initWithCaption(localized("g_qReforge"), std::move(onYes), std::move(onNo));
    return popup;
}

void ItemReforgeLayer::makePanel() {
    setPanel("window_large.png");
    // The glow is a child of the panel, so setPanel has to run first.
    addSprite(panel_, "reforge_glow.png", panel_->getCenter());
}

}  // namespace dusk
