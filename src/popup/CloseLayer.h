#pragma once

#include "popup/PopUpLayer.h"

namespace dusk {

/// A notice: a title, a text and a close button.
class CloseLayer : public PopUpLayer {
public:
    static constexpr int titleTag = 888;
    static constexpr int contentsTag = 999;

    static CloseLayer* create(Handler onClose);
    bool initWithTarget(Handler onClose) override;

    /// Each makes its label the first time and changes it afterwards.
    void setTitle(const std::string& text);
    void setContents(const std::string& text, float fontSize);

    ZoMenuItemImage* getCloseButton() const { return closeButton_; }

protected:
    RefPtr<ZoMenuItemImage> closeButton_;
};

}  // namespace dusk
