#pragma once

#include "popup/ConfirmLayer.h"

namespace dusk {

/// Asks whether to reforge an item, over a glow on the large window.
class ItemReforgeLayer : public ConfirmLayer {
public:
    static ItemReforgeLayer* create(Handler onYes, Handler onNo);

protected:
    void makePanel() override;
};

}  // namespace dusk
