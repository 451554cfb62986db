// Clearing the hero's stats for another saved game.

#include "world/World.h"

namespace dusk {

void GameObject::resetStats() {
    deleteAllExSkillEffect();

    StatTable fresh = *prototype;
    for (const Stat::Att kept : {Stat::x, Stat::y, Stat::z, Stat::imageScale, Stat::team, Stat::state}) {
        fresh.setStatValue(kept, ValuesType::base, getStatValue(kept, ValuesType::base));
    }
    StatTable::operator=(fresh);
    World::get()->changeObjectGrid(this);
}

}  // namespace dusk
