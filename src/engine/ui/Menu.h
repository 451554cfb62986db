#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace dusk {

/// Gives touches to the `MenuItem`s among its children. A new menu stands at the window's centre.
///
/// It claims and swallows a touch that begins on a visible, enabled item while the menu is enabled and it and its
/// ancestors are visible. It follows one finger at a time and activates the item under it on release, provided that
/// all this still holds.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 location);
    void press(MenuItem* item);

    RefPtr<MenuItem> pressed_;
    TouchId touch_ = noTouch;
    bool enabled_ = true;
};

}  // namespace dusk
