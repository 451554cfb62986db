#pragma once

#include <optional>

namespace dusk {
class ExBaseSkill;
class GameObject;
class World;
}  // namespace dusk

namespace dusk::autoplay {

/// A middling player's thumbs. It works the pad and the spell buttons as the HUD does, a few times a second: it keeps
/// within casting distance of the foe that is nearest to home and casts whatever would hit. It dodges nothing.
class Pilot {
public:
    /// What the thumbs hold until the next decision.
    struct Thumbs {
        ExBaseSkill* spell = nullptr;   ///< whose button is held; none lets go
        std::optional<float> padAngle;  ///< where the pad points; none lets go
    };

    explicit Pilot(World& world) : world_(world) {}

    /// Call before every frame. It holds the hero's controls as the HUD would.
    void update();
    /// Call before every frame, for a player who works the controls himself. Nothing while the last decision stands.
    std::optional<Thumbs> decide();

private:
    GameObject* chooseFoe() const;
    ExBaseSkill* chooseSpell(const GameObject& foe) const;
    bool wouldHit(const ExBaseSkill& spell, const GameObject& foe) const;
    /// A channelled spell holds him still.
    std::optional<float> steer(const GameObject* foe, const ExBaseSkill* spell) const;
    std::optional<float> walkToward(float x, float y) const;

    World& world_;
    float nextDecisionTime_ = 0;
};

}  // namespace dusk::autoplay
