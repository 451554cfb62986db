#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace dusk {

class PopUpLayer;

/// The popups that are open over a screen, and who may take input: the last one opened, or else the screen.
///
/// Input goes back to what lies beneath only once a popup has faded out. A request that the popup refuses, because it
/// is animating or is in that state already, answers false and changes nothing.
class PopupStack {
public:
    explicit PopupStack(std::function<void(bool)> enableScreen) : enableScreen_(std::move(enableScreen)) {}

    /// Hides the popup and takes it off, wherever it lies.
    bool close(PopUpLayer* popup);
    /// For a popup that has begun to show: puts it on top and takes the input from what lies beneath.
    void push(PopUpLayer* popup);
    /// For the topmost popup once it has begun to hide: takes it off, and gives the input back when it has faded.
    void popTop();
    /// Every frame: lets go of popups that were hidden behind the stack's back.
    void dropHidden();

    /// Null when none is open.
    PopUpLayer* top() const { return open_.empty() ? nullptr : open_.back().get(); }

private:
    void setMenuEnable();

    std::function<void(bool)> enableScreen_;
    std::vector<RefPtr<PopUpLayer>> open_;
};

}  // namespace dusk
