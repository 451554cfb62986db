#pragma once

#include <string_view>
#include <vector>

#include "battle/hud/controls/SkillButton.h"
#include "engine/input/Touch.h"

namespace dusk {

class GameObject;

/// The row of skill buttons. A pressed button glows, and every frame the glowing one asks the hero to cast its spell.
class SkillRow {
public:
    explicit SkillRow(Node& hud) : hud_(hud) {}

    /// One button for each spell slot. A slot without a skill, or whose level is no rank of it, stays empty.
    void rebuild(GameObject& hero);
    /// Null when no button has that skill.
    SkillButton* find(std::string_view skillName) const;

    /// Takes the touch if it is on a button.
    bool begin(const Touch& touch);
    bool owns(const Touch& touch) const { return touch.id == touch_; }
    /// Lets go of the finger and of every button.
    void resetSkillButtonTouch();

    /// Tells the world what is pressed, reserves that skill for the hero, and refreshes the buttons.
    void update();

private:
    ExBaseSkill* pressedSkill() const;
    void reserveSkill(GameObject& hero) const;

    Node& hud_;
    std::vector<RefPtr<SkillButton>> buttons_;
    TouchId touch_ = noTouch;
};

}  // namespace dusk
