/*
 * Ties the HUD's skill row to the hero's skill messages for as long as this object lives.
 */
#include "battle/hud/controls/HeroSkillChangeObserver.h"

#include "battle/hud/ControllerLayer.h"
#include "world/GameObject.h"

namespace dusk {

HeroSkillChangeObserver::HeroSkillChangeObserver(ControllerLayer& hud, GameObject& hero) : hud_(hud), hero_(&hero) {
    hero.registerObserver(skills, this);
}

HeroSkillChangeObserver::~HeroSkillChangeObserver() {
    if (hero_) hero_->removeObserver(skills, this);
}

void HeroSkillChangeObserver::receiveMessage(Type, GameObject* object, int) {
    if (object) {
        hud_.resetSkillButtonLink();
    } else {
        // Without an object the hero is gone; forgetting him keeps the destructor from calling
        // into him.
        hero_ = nullptr;
    }
}

}  // namespace dusk
