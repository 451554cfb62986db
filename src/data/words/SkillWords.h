#pragma once

#include <string_view>

namespace dusk {

// The words are matched exactly; an unknown one reads as 0.

/// The area that a skill or projectile reaches.
struct Range {
    enum Type : int {
        me = 0,
        single,
        myRange,
        singleRange,
        targetRange,
        myParty,
        singleParty,
        position,
        positionRange,
        penetration,
        collision,
        projectilePosition,
    };

    static Type strToVar(std::string_view word);
};

/// Whom a skill or effect is aimed at. Bit flags: test them bit by bit.
struct TargetType {
    enum Type : int {
        none = 0,
        me = 1,
        target = 2,
        enemyNotTarget = 4,
        enemy = 6,
        friendlyNotMe = 8,
        friendly = 11,
        allNotMe = 14,
        all = 15,
        origin = 64,  ///< No word. The bit that the "Origin" words add.
        enemyOrigin = 70,
        friendlyOrigin = 75,
        attacker = 128,
        master = 256,
        summon = 512,
        myRange = 1024,
    };

    static Type strToVar(std::string_view word);
};

/// The school of a skill or effect. Bit flags: the elements carry `magical`, melee and ranged carry `physical`.
struct Attribute {
    enum Att : int {
        none = 0,
        magical = 1,
        physical = 2,
        dark = 5,
        fire = 9,
        ice = 17,
        divine = 33,
        nature = 65,
        melee = 130,
        ranged = 258,
        curse = 512,
        magic = 1024,
        poison = 2048,
        disease = 4096,
    };

    static Att strToVar(std::string_view word);
};

/// How a skill is used.
struct ActiveType {
    enum Type : int {
        none = 0,
        passive,
        direct,
        casting,
        channeling,
        concentration,
        disapear,
    };

    static Type strToVar(std::string_view word);
};

/// The animation that the user of a skill plays.
struct ChangeImageType {
    enum Type : int {
        none = 0,
        attack1,
        attack2,
        attack3,
        special1,
        directed,
        omni,
        roar,
        teamChange,
        revive,
    };

    static Type strToVar(std::string_view word);
};

/// The phases of a skill's use at which it plays pictures and sounds and fires child skills.
struct ChildSkillCondition {
    enum Type : int {
        none = 0,
        used,
        begin,
        finish,
        eachChanneling,
        end,
        projectileEnd,
        channeling,
    };
    static constexpr int count = 8;

    static Type strToVar(std::string_view word);
};

/// The numbers of a skill rank.
struct SkillElement {
    enum Type : int {
        none = 0,
        prob,
        range,
        minRange,
        demandMana,
        demandLife,
        demandChannelingLife,
        darkEnergy,
        spiritEnergy,
        lifeRateBelow,
        manaRateBelow,
        targetNum,
        noCasting,
        moveCasting,
        noHaste,
        coolTime,
        castingTime,
        channelingTime,
        channelingStartTime,
        channelingCount,
        hitTime,
        finishTime,
        recoverTime,
        delayTime,
        tickDemandTime,
        positionSize,
        concentratedShootNum,
        concentratedType,
        releaseShoot,
        releaseEnd,
        tickDemandMana,
        globalCoolIdx,
        globalCoolTime,
        onceEffectCheck,
        singleRangeSize,
        singleRangeNum,
        needSingleRangeNum,
        chainNum,
        chainRange,
        notFollow,
        singlePosition,
        canMagicBlock,
        checkRange,
        penetrationResetTime,
        backCast,
        linkedCooltime,
        usedAsParent,
        childSkill,
        chargePointTime,
        chargeMaxPoint,
        aniHaste,
        heroOnly,
        normalOnly,
        buildingOnly,
        aniNotReplay,
        nNotHideAttack,
    };
    static constexpr int count = 56;

    static Type strToVar(std::string_view word);
};

/// How a skill picks among the objects in its range. The three enumerations share one vocabulary.
struct TargetSearch {
    enum Type : int { none, distance, lifeRate, effect };
    enum Order : int { disorder, ascending, descending, random };
    enum Reset : int { set, reset };

    static int strToVar(std::string_view word);
};

}  // namespace dusk
