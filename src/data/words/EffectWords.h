#pragma once

#include <string_view>

namespace dusk {

// The words are matched exactly; an unknown one reads as 0.

/// How an effect acts over time.
struct SkillEffectType {
    enum Type : int {
        none = 0,
        instant,
        baseSkill,
        tick,
        duration = 5,
        passive,
        itemCreate,
        objectCreate,
        skillGet = 10,
        baseSkillMod,
        skillEffectMod,
    };

    static Type strToVar(std::string_view word);
};

/// How a shield effect treats incoming damage.
struct Shield {
    enum Type : int {
        none = 0,
        normal,
        critical,
        reverseCritical,
        reflex,
        survive,
        normalPer,
        reflexPer,
        counter,
    };

    static Type strToVar(std::string_view word);
};

/// The moments in an effect's life at which it plays pictures and sounds and fires its children.
struct ChildCondition {
    enum Type : int {
        none = 0,
        absorbed,
        damaged,
        counter,
        begin,
        hit,
        miss,
        dodge,
        resist,
        tickResist,
        tickCritical,
        critical,
        tick,
        end,
        aura,
        skillAura,
        summon,
        duration,
    };
    static constexpr int count = 18;

    static Type strToVar(std::string_view word);
};

/// The numbers of an effect rank.
struct Element {
    enum Type : int {
        none = 0,
        duplicate,
        prob,
        activeCount,
        absorbValue,
        innerCoolTime,
        minValue,
        maxValue,
        modValue,
        fearCriticalProb,
        criticalProb,
        criticalProduct,
        tickTime,
        tickCount,
        durationTime,
        drainRate,
        onceEffect,
        summonLifeRate,
        immuneShield,
        targetCast,
        attackerCast,
        absoluteHit,
        connectCondition,
        parentDependency,
        childSkill,
        notTickEffect,
    };
    static constexpr int count = 26;

    static Type strToVar(std::string_view word);
};

}  // namespace dusk
