#pragma once

#include "front/options/SoundConfigNode.h"

namespace dusk {

class MainOptionLayer;

/// The main page of the hub's options: sound, the publisher's services, the player's identifier and the version.
/// A change of volume is stored at once.
class FullConfigNode : public SoundConfigNode {
public:
    static FullConfigNode* create(MainOptionLayer* owner);
    bool initWithPanel(MainOptionLayer* owner);

    void setEnabled(bool enabled) override { menu_->setEnabled(enabled); }
    /// The video and the social button share a place; the slot's "isYoutube" says which one has it.
    void checkYouBtn();

private:
    void addServiceButtons();
    void onVolumeChanged() override;

    RefPtr<Menu> menu_;
    RefPtr<ZoMenuItemImage> videoButton_;
    RefPtr<ZoMenuItemImage> socialButton_;
};

}  // namespace dusk
