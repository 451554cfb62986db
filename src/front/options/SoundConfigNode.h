#pragma once

#include "front/options/BaseConfigNode.h"

namespace dusk {

/// A page with the two switches for music and effects.
class SoundConfigNode : public BaseConfigNode {
public:
    /// Each turns its volume off, or fully on.
    void setBgm();
    void setEffect();
    /// Each makes its switch show the volume.
    void changeBgm();
    void changeEffect();

protected:
    /// `height` is a fraction of the panel.
    void addSoundSwitches(Menu* menu, float height);
    virtual void onVolumeChanged() {}

private:
    RefPtr<ZoMenuItemImage> musicButton_;
    RefPtr<ZoMenuItemImage> effectButton_;
};

}  // namespace dusk
