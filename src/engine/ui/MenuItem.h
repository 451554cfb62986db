#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Handler.h"

namespace dusk {

/// A button. It takes no touches itself: the `Menu` that is its parent presses and activates it.
/// Its opacity and colour cascade to its children.
class MenuItem : public Node {
public:
    static MenuItem* create(Handler handler = {});
    explicit MenuItem(Handler handler = {});

    /// Calls the handler with this item, if the item is enabled.
    virtual void activate();
    void setCallback(Handler handler) { handler_ = std::move(handler); }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    /// Whether a finger is on it.
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);

protected:
    /// Runs after the item was enabled, disabled, pressed or let go.
    virtual void showState() {}

private:
    Handler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace dusk
