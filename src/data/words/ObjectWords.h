#pragma once

#include <string_view>

namespace dusk {

// The words are matched exactly; an unknown one reads as 0.

/// What kind of thing a battle object is.
struct GameObjectType {
    enum Type : int {
        none = 0,
        normal,
        projectile,
        hero,
        illusion,
        building,
        normalNotCnt,  ///< Like `normal`, but does not count toward the kill goal of a defence wave.
    };

    static Type strToVar(std::string_view word);
};

/// The value of `Stat::state`.
struct GameObjectState {
    enum State : int {
        none = 0,
        stand,
        move,
        attack,
        recover,
        dead,
        finished,  ///< No word.
    };

    static State strToVar(std::string_view word);
};

/// Whom a computer-controlled object prefers to attack.
struct AIType {
    enum Type : int {
        normal = 0,
        heroFirst,
        buildingFirst,
        heroOnly,
        buildingOnly,
    };

    static Type strToVar(std::string_view word);
};

/// The moments at which an object plays pictures and sounds and fires condition skills.
struct ObjectCondition {
    enum Type : int {
        none = 0,
        attack,
        heal,
        hit,
        miss,
        dodge,
        resist,
        tickResist,
        tickCritical,  ///< No word.
        critical,
        tick,
        kill,
        stun,
        knockBack,
        damaged,
        meAttack,
        meHeal,
        meHit,
        meMiss,
        meDodge,
        meResist,
        meTickResist,
        meTickCritical,  ///< No word.
        meCritical,
        meTick,
        meKill,
        meStun,
        meKnockBack,
        meDamaged,
        enemyKilled,
        friendlyKilled,
        start,
        harmfulMagic,
        dead,
        energy,
        expUp,
        levelUp,
        darkLevelUp,
        darkLevelChange,
        move,
        live,
        rebirth,
        dungeonRebirth,
        spellCharge,
        spellChargeComplete,
        summon,
        summoned,
        backwardStepStart,
        chargePointValue,
        backwardStep,
        lifeRateBelow,
        lifeRateAbove,
        manaRateBelow,
        manaRateAbove,
    };
    static constexpr int count = 54;

    static Type strToVar(std::string_view word);
};

}  // namespace dusk
