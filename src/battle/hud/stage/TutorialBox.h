#pragma once

#include <string>

#include "framework/widgets/OpacitySprite.h"
#include "framework/widgets/OutLineLabel.h"

namespace dusk {

/// The box in which the first stages give their hints. It takes no touches and never stops the battle.
class TutorialBox {
public:
    explicit TutorialBox(Node& hud);

    void setText(const std::string& textId);
    void showTutorial();
    void closeTutorial();
    /// Shows the box after `delay`, for long enough to read it.
    void startTutorialDelayTime(float delay);
    /// Out of the way of the goal's label.
    void moveDown();

private:
    RefPtr<OpacitySprite> box_;
    RefPtr<OutLineLabel> text_;
};

}  // namespace dusk
