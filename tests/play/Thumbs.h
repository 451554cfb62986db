#pragma once

#include <optional>

#include "autoplay/Pilot.h"
#include "support/Player.h"

namespace dusk {

/// The scripted hero's tactics, played on the battle's controls: one finger on the pad and one on the spell buttons,
/// pressed where the HUD draws them. It looks at the world to decide, as a person looks at the screen.
class Thumbs {
public:
    static constexpr Vec2 padCenter{133, 125};

    explicit Thumbs(Player& player);

    /// Plays one frame, or the few that a change of fingers takes.
    void play();
    /// Lifts both fingers.
    void letGo();

private:
    static Vec2 spellButton(int slot) { return {555.0f + 96 * static_cast<float>(slot), 67}; }

    void holdSpell(const ExBaseSkill* spell);
    void pointPad(std::optional<float> angle);

    Player& player_;
    autoplay::Pilot pilot_;
    std::optional<int> heldSlot_;
    std::optional<float> padAngle_;
};

}  // namespace dusk
