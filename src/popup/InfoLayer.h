#pragma once

#include "popup/PopUpLayer.h"

namespace dusk {

/// A popup with three buttons: the first closes, the second calls `onFirst` and the third `onSecond`.
class InfoLayer : public PopUpLayer {
public:
    static InfoLayer* create(Handler onClose, Handler onFirst, Handler onSecond);
    using PopUpLayer::initWithTarget;
    virtual bool initWithTarget(Handler onClose, Handler onFirst, Handler onSecond);

    void invoke1(Node* sender = nullptr);
    void invoke2(Node* sender = nullptr);
    /// Captions the first two buttons, and hides the second unless its caption is " ".
    void setButtonStr(const std::string& first, const std::string& second);

    ZoMenuItemImage* getCloseButton() const { return closeButton_; }
    ZoMenuItemImage* getSecondButton() const { return secondButton_; }
    ZoMenuItemImage* getThirdButton() const { return thirdButton_; }

protected:
    void makePanel() override { setPanel("window_info.png"); }

    RefPtr<ZoMenuItemImage> closeButton_;
    RefPtr<ZoMenuItemImage> secondButton_;
    RefPtr<ZoMenuItemImage> thirdButton_;

private:
    Handler onFirst_;
    Handler onSecond_;
};

}  // namespace dusk
