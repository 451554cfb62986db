#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace dusk {

class BigConfirmLayer;
class StatusScene;

/// One step of the hub's tutorial.
struct TutorialInfo {
    std::string key;  ///< The slot's setting that marks the step as seen.
    std::string textId;
    std::function<void()> callback{};  ///< Runs once the player has confirmed it.
};

/// Shows first-visit explanations one after another in a popup of its own, each once per save slot.
class TutorialQueue {
public:
    /// Adds the popup to the hub.
    explicit TutorialQueue(StatusScene& hub);

    static bool wasSeen(const std::string& key);
    /// Skips a step that was seen or is waiting already.
    void pushTutorial(TutorialInfo step);
    /// Opens the first step, unless one is being shown.
    void showTutorial();
    /// Confirms the step that is shown. False when none is.
    bool back();
    /// Whether no step waits and none is being shown.
    bool isEmpty() const { return steps_.empty(); }

private:
    void toggleTutorialLayer();
    void callFuncAndNextTutorial();

    StatusScene& hub_;
    RefPtr<BigConfirmLayer> popup_;
    std::deque<TutorialInfo> steps_;
    bool showing_ = false;  ///< From a step's opening until it has left the queue.
};

}  // namespace dusk
