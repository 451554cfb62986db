#pragma once

#include "front/options/BaseConfigNode.h"

namespace dusk {

/// The one page of the games-service popup.
class GoogleConfigNode : public BaseConfigNode {
public:
    static GoogleConfigNode* create(BaseOptionLayer* owner);
    bool initWithPanel(BaseOptionLayer* owner);

    void setEnabled(bool enabled) override { menu_->setEnabled(enabled); }
    /// A moment later the button offers to sign out or in, whichever the player can.
    void refreshSignBtn();

private:
    RefPtr<Menu> menu_;
    RefPtr<ZoMenuItemImage> signButton_;
};

}  // namespace dusk
