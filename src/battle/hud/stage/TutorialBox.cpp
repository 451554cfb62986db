/*
 * Shows hints by fading one box in and out; the box is never removed, and its text can be changed
 * at any moment.
 */
#include "battle/hud/stage/TutorialBox.h"

#include "battle/hud/HudLayers.h"
#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "framework/Layout.h"

namespace dusk {
namespace {

constexpr Vec2 usualOffset{0, 180};
constexpr Vec2 lowOffset{0, 82};
constexpr Vec2 textOffset{0, 2};
constexpr float textSize = 26;
constexpr float textWidth = 560;
constexpr float fadeSeconds = 0.2f;
constexpr float readingSeconds = 8;

}  // namespace

TutorialBox::TutorialBox(Node& hud)
    : box_(addOpacitySprite(&hud, "tutoBg.png", winCenter() + usualOffset, hudZ::tutorial)),
      text_(addLabel(box_, " ", box_->getCenter() + textOffset,
                     {.size = textSize, .box = {textWidth, box_->getHeight()}})) {
    box_->setOpacity(0);
}

void TutorialBox::setText(const std::string& textId) {
    text_->setString(localized(textId));
}

// Sets no time limit: the box stays until something fades it out.
void TutorialBox::showTutorial() {
    box_->runAction(act::fadeIn(fadeSeconds));
}

void TutorialBox::closeTutorial() {
    box_->runAction(act::fadeOut(fadeSeconds));
}

void TutorialBox::startTutorialDelayTime(float delay) {
    // An earlier hint's time must not run out on this one.
    constexpr int timedHint = 1;
    // With a delay of 2 the box is fully there at 2.2 seconds, begins to fade at 10.2 and is gone
    // at 10.4. Only this timed sequence carries the tag, so the plain fades are not stopped.
    box_->stopActionByTag(timedHint);
    box_->runAction(act::sequence({act::delay(delay), act::fadeIn(fadeSeconds), act::delay(readingSeconds),
                                   act::fadeOut(fadeSeconds)}),
                    timedHint);
}

void TutorialBox::moveDown() {
    // Counted from the window's centre, so a second call moves it no further. Nothing here raises
    // it again.
    box_->setPosition(winCenter() + lowOffset);
}

}  // namespace dusk
