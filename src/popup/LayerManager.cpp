/*
 * Hands the menu from one popup to the next as they open and close, but only once
 * setAnimateVisible has accepted the change.
 */
#include "popup/LayerManager.h"

namespace dusk {

bool LayerManager::showLayer(PopUpLayer* layer) {
    if (!layer->setAnimateVisible(true)) return false;
    if (top()) top()->setLayerMenu(false);
    layers_.emplace_back(layer);
    return true;
}

bool LayerManager::hideLayer() {
    if (!top() || !top()->setAnimateVisible(false)) return false;
    layers_.pop_back();
    // The popup below gets its menu back at once, while the closed one is still fading out.
    if (top()) top()->setLayerMenu(true);
    return true;
}

}  // namespace dusk
