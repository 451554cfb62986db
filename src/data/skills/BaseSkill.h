#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "data/ConditionLists.h"
#include "data/NameMap.h"
#include "data/skills/ChildSkill.h"
#include "data/skills/ElementSlot.h"
#include "data/skills/ObjectTypeFilter.h"
#include "data/stats/Stat.h"

namespace dusk {

struct BaseObject;

/// One rank of a skill: one row of "BaseSkill.csv". The battle works on copies, which modifiers change.
struct BaseSkillRank {
    using SkillElementStruct = ElementSlot;

    enum class PriceKind { free, gold, cash };

    /// One step of choosing among the possible targets.
    struct Search {
        TargetSearch::Type type = TargetSearch::none;
        const SkillEffect* effect = nullptr;
        TargetSearch::Order order = TargetSearch::disorder;
    };

    /// Every element is 0 but `concentratedShootNum`, which is 1.
    BaseSkillRank();

    // What the spell pages show.
    std::string nameId;
    std::string iconFile;  ///< With its extension.
    std::string descriptionId;
    std::string unlockTextId;  ///< How to obtain the spell; may be empty.
    int rewardStage = 0;       ///< On the first rank of a spell with an unlock text: the stage that grants it.
    int rankCount = 1;
    int goldPrice = 0;
    int cashPrice = 0;
    PriceKind priceKind = PriceKind::free;

    // How it is used.
    std::array<SkillElementStruct, SkillElement::count> elements;
    std::bitset<Stat::max> attributeFlags;
    Attribute::Att attribute = Attribute::none;
    ChangeImageType::Type changeImage = ChangeImageType::none;
    ActiveType::Type activeType = ActiveType::none;
    Range::Type rangeType = Range::me;
    bool sureHit = true;  ///< False for a hostile skill; handed on to its effects.
    ConditionLists<ChildSkillCondition, std::string> images;
    ConditionLists<ChildSkillCondition, std::string> sounds;  ///< With ".ogg".

    // Whom it may be used on.
    TargetType::Type targetType = TargetType::none;
    ObjectTypeFilter objectTypes;
    std::vector<const BaseObject*> exceptObjects;  ///< Objects or projectiles; null for a name that is neither.
    std::vector<const BaseObject*> onlyObjects;    ///< Likewise.
    const SkillEffect* requiredEffect = nullptr;
    GameObjectState::State requiredState = GameObjectState::none;
    bool dispel = false;
    bool channelingNoDuplicate = false;
    float lifeRateAbove = 0;
    float lifeRateBelow = 1;
    float manaRateAbove = 0;
    float manaRateBelow = 1;
    std::vector<Search> targetSearches;  ///< Never empty in a loaded rank.
    TargetSearch::Reset searchReset = TargetSearch::set;

    // What it does.
    const BaseObject* projectile = nullptr;
    std::vector<const SkillEffect*> effects;  ///< None is null.
    ConditionLists<ChildSkillCondition, ChildSkill> childSkills;

    float getSkillElementValue(SkillElement::Type element, const StatTable* me = nullptr,
                               const StatTable* target = nullptr, const StatTable* attacker = nullptr) const {
        return elements[element].getValue(me, target, attacker);
    }
    /// Ignores an element that does not exist.
    void setSkillElementStruct(int element, std::string_view text);

    int getUpgradePrise() const { return selectUpgradePrise(goldPrice, cashPrice); }
    template <class T>
    T selectUpgradePrise(T forGold, T forCash) const {
        return priceKind == PriceKind::gold ? forGold : forCash;
    }
};

/// A skill of the hero, a companion or a monster.
struct BaseSkill {
    std::string name;
    std::vector<BaseSkillRank> ranks;  ///< Never empty in a loaded skill.

    /// Null when there is no such skill.
    static const BaseSkill* getBaseSkill(std::string_view name);
    static NameMap<BaseSkill> allBaseSkillMap;
};

}  // namespace dusk
