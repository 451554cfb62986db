#pragma once

#include "world/ObjectObserver.h"

namespace dusk {

class ControllerLayer;

/// Has the HUD rebuild its skill buttons whenever the hero's spells change. It may outlive the hero.
class HeroSkillChangeObserver : public ObjectObserver {
public:
    HeroSkillChangeObserver(ControllerLayer& hud, GameObject& hero);
    ~HeroSkillChangeObserver() override;
    HeroSkillChangeObserver(const HeroSkillChangeObserver&) = delete;
    HeroSkillChangeObserver& operator=(const HeroSkillChangeObserver&) = delete;

    void receiveMessage(Type type, GameObject* object, int message) override;
    /// Whether its hero has been destroyed.
    bool isDetached() const { return hero_ == nullptr; }

private:
    ControllerLayer& hud_;
    GameObject* hero_;
};

}  // namespace dusk
