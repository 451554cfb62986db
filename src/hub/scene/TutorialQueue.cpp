/*
 * Feeds queued tutorial steps to one popup that the hub shows and hides. A step stays at the front
 * of the queue while it is shown. Confirming it closes the popup, and after a short delay the step
 * is dropped, its callback runs and the next one opens.
 */
#include "hub/scene/TutorialQueue.h"

#include <algorithm>

#include "data/text/GlobalString.h"
#include "framework/settings/WyStandardUserDefaults.h"
#include "hub/scene/StatusScene.h"
#include "popup/BigConfirmLayer.h"

namespace dusk {
namespace {

constexpr Vec2 confirmPosition{561.792f, 74};
/// A little longer than the popup takes to fade, so that it can open again.
constexpr float nextStepSeconds = 0.325f;

}  // namespace

TutorialQueue::TutorialQueue(StatusScene& hub)
    : hub_(hub), popup_(BigConfirmLayer::create(" ", {}, [this] { toggleTutorialLayer(); })) {
    popup_->getYesButton()->setVisible(false);
    popup_->getNoButton()->setString(localized("g_confirm"));
    popup_->getNoButton()->setPosition(confirmPosition);
    addHidden(&hub, popup_.get(), StatusScene::popupZ);
}

bool TutorialQueue::wasSeen(const std::string& key) {
    return WyStandardUserDefaults::getBoolForKey(key);
}

void TutorialQueue::pushTutorial(TutorialInfo step) {
    const bool waiting = std::ranges::find(steps_, step.key, &TutorialInfo::key) != steps_.end();
    if (!waiting && !wasSeen(step.key)) steps_.push_back(std::move(step));
}

void TutorialQueue::showTutorial() {
    if (steps_.empty() || showing_) return;

    showing_ = true;
    popup_->getTextLabel()->setString(localized(steps_.front().textId));
    toggleTutorialLayer();
    // The step counts as seen from its opening, not from its confirmation.
    WyStandardUserDefaults::setBoolForKey(steps_.front().key, true);
}

bool TutorialQueue::back() {
    if (popup_->isVisible()) toggleTutorialLayer();
    return showing_;
}

void TutorialQueue::toggleTutorialLayer() {
    if (!popup_->isVisible()) {
        hub_.openPopup(popup_);
    } else if (hub_.closePopup(popup_)) {
        hub_.runAfter(nextStepSeconds, [this] { callFuncAndNextTutorial(); });
    }
}

void TutorialQueue::callFuncAndNextTutorial() {
    // The callback is moved out first because pop_front destroys the step. It runs with `showing_`
    // already false, so it may push or even open further steps; the call after it then finds one
    // showing and does nothing.
    const auto callback = std::move(steps_.front().callback);
    steps_.pop_front();
    showing_ = false;
    if (callback) callback();
    showTutorial();
}

}  // namespace dusk
