#pragma once

#include "popup/PopUpLayer.h"

namespace dusk {

/// A popup with a start button and a close button. It does not show its caption.
class SlotPopup : public PopUpLayer {
public:
    static SlotPopup* create(const std::string& caption, Handler onYes, Handler onClose);
    virtual bool initWithCaption(const std::string& caption, Handler onYes, Handler onClose);
    void yesInvoke(Node* sender = nullptr);

protected:
    void makePanel() override { setPanel("st_popup.png"); }

    RefPtr<ZoMenuItemImage> startButton_;
    RefPtr<ZoMenuItemImage> closeButton_;

private:
    Handler onYes_;
};

}  // namespace dusk
