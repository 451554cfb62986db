#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace dusk {

class OutLineLabel;
class Sprite;
class Stage;

enum class SelectedSlotState {
    pressed = 0,
    open = 1,
    locked = 2,
    current = 3,  ///< The stage to play next; it pulses.
};

/// A place on a map: one stage, or a dungeon group that its first floor stands for. It takes no touches itself.
class SlotSprite : public Node {
public:
    static SlotSprite* create(Stage* stage, const std::string& text, SelectedSlotState state);

    Stage& getStage() const { return *stage_; }
    SelectedSlotState getState() const { return state_; }
    /// The current slot ignores being pressed.
    void setSlotSpriteState(SelectedSlotState state);
    /// For a dungeon group: names its difficulty, from 0, and from now on shows the floor on which it goes on.
    void setDifficulty(int difficulty);
    void setProgressLabel();

    /// Whether a window point lies on the slot, without the margin that its pictures keep for the glow.
    bool checkContainsPoint(Vec2 point) const;

private:
    void initWithStageIdx(Stage* stage, const std::string& text, SelectedSlotState state);

    Stage* stage_ = nullptr;
    SelectedSlotState state_ = SelectedSlotState::locked;
    RefPtr<Sprite> disabled_;
    RefPtr<Sprite> normal_;
    RefPtr<Sprite> glow_;
    RefPtr<OutLineLabel> progressLabel_;
};

}  // namespace dusk
