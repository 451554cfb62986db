#pragma once

#include "popup/CloseLayer.h"

namespace dusk {

/// The hub's notice that the hero has too little gold or cash.
class PurchaseWarningLayer : public CloseLayer {
public:
    static PurchaseWarningLayer* create(Handler onClose) {
        auto* popup = makeAutoreleased<PurchaseWarningLayer>();
        popup->initWithTarget(std::move(onClose));
        return popup;
    }
};

}  // namespace dusk
