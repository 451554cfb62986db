#pragma once

#include <vector>

#include "popup/PopUpLayer.h"

namespace dusk {

/// A stack of open popups, of which only the top one has its menu on.
/// A request that the popup refuses answers false and leaves the stack as it is.
class LayerManager {
public:
    bool showLayer(PopUpLayer* layer);
    bool hideLayer();
    PopUpLayer* top() const { return layers_.empty() ? nullptr : layers_.back().get(); }

private:
    std::vector<RefPtr<PopUpLayer>> layers_;
};

}  // namespace dusk
