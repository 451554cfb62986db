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

    bool open(PopUpLayer* popup);
    bool close(PopUpLayer* popup);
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
