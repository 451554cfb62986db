/*
 * Holds a button's handler and state; the setters store the flag before calling `showState`, so
 * overrides see the new value.
 */
#include "engine/ui/MenuItem.h"

namespace dusk {

MenuItem* MenuItem::create(Handler handler) {
    return makeAutoreleased<MenuItem>(std::move(handler));
}

MenuItem::MenuItem(Handler handler) : handler_(std::move(handler)) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::activate() {
    // The handler may release the item's last other reference.
    const RefPtr<MenuItem> keep(this);
    if (enabled_) handler_(this);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

}  // namespace dusk
