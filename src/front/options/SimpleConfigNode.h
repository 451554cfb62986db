#pragma once

#include <functional>
#include <string>

#include "front/options/ControlChoices.h"
#include "front/options/SoundConfigNode.h"

namespace dusk {

class IngameOptionLayer;

/// The first page of the pause menu: controls, sound, retry, the manual and return.
/// The controls are stored for the slot at once; a change of volume only when the settings are next saved.
class SimpleConfigNode : public SoundConfigNode {
public:
    static SimpleConfigNode* create(IngameOptionLayer* owner, const std::string& caption, Handler onRetry,
                                    Handler onReturn);
    bool initWithPanel(IngameOptionLayer* owner, const std::string& caption, Handler onRetry, Handler onReturn);

    /// `onChosen` runs once a control setting has been stored, so that the HUD can follow it.
    void setControlsCallback(std::function<void()> onChosen) { onControlsChosen_ = std::move(onChosen); }
    /// Switches the buttons and the radio buttons.
    void menuOnOff(bool on) { menu_->setEnabled(on); }
    /// Offers a touch at a window point to the radio buttons.
    void touchControls(Vec2 location);

private:
    RefPtr<Menu> menu_;
    RefPtr<ControlChoices> controls_;
    std::function<void()> onControlsChosen_;
};

}  // namespace dusk
