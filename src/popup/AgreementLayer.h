#pragma once

#include "popup/ConfirmLayer.h"

namespace dusk {

/// An agreement question on the large window. It has no tabs or check boxes, so their operations do nothing.
class AgreementLayer : public ConfirmLayer {
public:
    static AgreementLayer* create(const std::string& caption, Handler onYes, Handler onNo) {
        auto* popup = makeAutoreleased<AgreementLayer>();
        popup->initWithCaption(caption, std::move(onYes), std::move(onNo));
        return popup;
    }

    void selectTab(Node* /*sender*/) {}
    void check(Node* /*sender*/) {}
    void reset() {}

protected:
    void makePanel() override { setPanel("window_large.png"); }
};

}  // namespace dusk
