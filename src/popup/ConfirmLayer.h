#pragma once

#include "popup/PopUpLayer.h"

namespace dusk {

/// A question with a yes and a no button. The caption is the text label; no is the popup's close.
class ConfirmLayer : public PopUpLayer {
public:
    static ConfirmLayer* create(const std::string& caption, Handler onYes, Handler onNo);
    virtual bool initWithCaption(const std::string& caption, Handler onYes, Handler onNo);
    virtual void yesInvoke(Node* sender = nullptr);

    ZoMenuItemImage* getYesButton() const { return yesButton_; }
    ZoMenuItemImage* getNoButton() const { return noButton_; }

protected:
    RefPtr<ZoMenuItemImage> yesButton_;
    RefPtr<ZoMenuItemImage> noButton_;

private:
    Handler onYes_;
};

}  // namespace dusk
