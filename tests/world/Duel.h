#pragma once

#include <string_view>

#include "support/BattleTest.h"

namespace dusk {

/// A battle of two: the hero at (200, 400) with 100 life, and within his reach a dummy with 1000 that does nothing.
class Duel : public BattleTest {
protected:
    /// Loads `tables`, to which the test has added its skills and effects.
    void startDuel() {
        tables.stage(1, {{"victory", "killNum:1000000"}});
        tables.object("hero01", "type=hero");
        tables.object("dummy", "speed=0, lifeFactor=10");
        start();
        hero().setStat(Stat::x, 200);
        foe = &addFoe(260);
    }

    GameObject& addFoe(float x) { return place("dummy", field::foeTeam, x); }

    void afflict(std::string_view effect) { apply(effect, hero(), *foe); }
    void bless(std::string_view effect, GameObject& object) { apply(effect, object, object); }

    /// Taps the button of one of the hero's skills; he uses it in the next step.
    ExBaseSkill& cast(std::string_view name) {
        ExBaseSkill& skill = skillOf(hero(), name);
        hero().currentSkill = &skill;
        return skill;
    }

    static float lifeLost(const GameObject& object) { return object.stat(Stat::maxLife) - object.stat(Stat::life); }

    GameObject* foe = nullptr;
};

}  // namespace dusk
