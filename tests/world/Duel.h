#pragma once

#include <string_view>

#include "world/TableBattle.h"

namespace dusk {

/// A battle of two: the hero at (200, 400), and within his reach a dummy.
class Duel : public TableBattle {
protected:
    /// Loads `tables`, to which the test has added its skills and effects.
    void startDuel() {
        tables.stage(1, {{"victory", "killNum:1000000"}});
        load();
        play(stages.normalStages.front());
        hero().setStat(Stat::x, 200);
        world.changeObjectGrid(&hero());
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
