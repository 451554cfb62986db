#pragma once

#include "popup/PopUpLayer.h"

namespace dusk {

/// The GDPR consent as a page of the options, where the player may withdraw it. Disagreeing shows a notice first;
/// confirming that ends the application, and the next launch asks for the consent again.
///
/// Its owner shows and hides it with `setVisible`.
class GDPRLayer : public PopUpLayer {
public:
    /// `onClose` runs when the player leaves with the consent kept.
    static GDPRLayer* create(Handler onClose);

    bool initWithTarget(Handler onClose) override;
    /// A page that is hidden from outside forgets a notice that was not answered.
    void setVisible(bool visible) override;

private:
    void makePanel() override;
    void SetSprite(bool notice);
    void callback_none();
    void callback_yes();
    void callback_no();
    static void quitApp();

    bool notice_ = false;
    RefPtr<Sprite> title_;
    RefPtr<Sprite> content_;
    RefPtr<ZoMenuItemImage> yesButton_;
    RefPtr<ZoMenuItemImage> noButton_;
};

}  // namespace dusk
