#pragma once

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
    explicit Pilot(World& world) : world_(world) {}

    /// Call before every frame.
    void update();

private:
    GameObject* chooseFoe() const;
    ExBaseSkill* chooseSpell(const GameObject& foe) const;
    bool wouldHit(const ExBaseSkill& spell, const GameObject& foe) const;
    void steer(const GameObject* foe);
    void walkToward(float x, float y);

    World& world_;
    float nextDecisionTime_ = 0;
};

}  // namespace dusk::autoplay
