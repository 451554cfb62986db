#pragma once

#include "popup/ConfirmLayer.h"

namespace dusk {

class ShopSlotMenuItem;

/// Describes one product and asks whether to buy it. For a product that the hero owns it only offers to close.
class ShopInfoLayer : public ConfirmLayer {
public:
    static ShopInfoLayer* create(const ShopSlotMenuItem& slot, Handler onYes, Handler onNo);

protected:
    void makePanel() override { setPanel("window_large.png"); }

private:
    void describe(const ShopSlotMenuItem& slot);
};

}  // namespace dusk
