#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "front/options/SoundConfigNode.h"

namespace dusk {

class IngameOptionLayer;

/// The first page of the pause menu: controls, sound, retry, the manual and return.
/// The controls are stored for the slot at once; a change of volume only when the settings are next saved.
class SimpleConfigNode : public SoundConfigNode {
public:
    /// What the battle's HUD does once a control setting has been stored. Either may be empty.
    struct Hud {
        std::function<void(bool fixed)> setPadFixed;
        std::function<void()> refreshPadPos;
    };

    static SimpleConfigNode* create(IngameOptionLayer* owner, const std::string& caption, Handler onRetry,
                                    Handler onReturn);
    bool initWithPanel(IngameOptionLayer* owner, const std::string& caption, Handler onRetry, Handler onReturn);

    void setHud(Hud hud) { hud_ = std::move(hud); }
    /// Switches the buttons and the radio buttons.
    void menuOnOff(bool on) { menu_->setEnabled(on); }

    /// Each takes a touch at a window point, and answers whether it hit one of its two radio buttons.
    bool checkControllerType(Vec2 location);
    bool checkPadPositionType(Vec2 location);

private:
    /// The dots of two radio buttons, of which the chosen one shows.
    using Dots = std::array<RefPtr<Sprite>, 2>;
    struct RadioRow;

    Dots addRadioRow(Node* page, const RadioRow& row, int choice) const;
    /// Chooses the radio button at `location`, if there is one.
    std::optional<int> choose(const Dots& dots, Vec2 location) const;
    void announceControls() const;

    RefPtr<Menu> menu_;
    Dots controllerDots_;
    Dots padDots_;
    Hud hud_;
};

}  // namespace dusk
