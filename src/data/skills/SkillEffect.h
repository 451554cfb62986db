#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/ConditionLists.h"
#include "data/NameMap.h"
#include "data/skills/ChildSkill.h"
#include "data/skills/ElementSlot.h"
#include "data/skills/ObjectTypeFilter.h"
#include "data/stats/Stat.h"
#include "data/stats/ValuesType.h"
#include "data/words/EffectWords.h"

namespace dusk {

struct BaseObject;

/// One rank of an effect: one row of "SkillEffect.csv". The battle works on copies, which modifiers change.
struct SkillEffectRank {
    using ElementStruct = ElementSlot;
    using RankOperation = std::function<void(const SkillEffectRank&)>;

    /// What the effect changes.
    enum class Aim {
        stat,        ///< `aimedStat` of the target.
        skill,       ///< The SkillElement `aimedElement` of the target's `aimedSkill`.
        effect,      ///< The Element `aimedElement` of the target's `aimedEffect`.
        heroSkill,   ///< A talent that grants `aimedSkill` to the hero.
        unresolved,  ///< Nothing.
    };

    const SkillEffect* owner = nullptr;
    int rankNo = 1;  ///< Its place among the owner's ranks, from 1.
    std::string nameId;
    std::string descriptionId;
    int stackCount = 1;
    SkillEffectType::Type type = SkillEffectType::none;
    std::array<ElementStruct, Element::count> elements;
    ConditionLists<ChildCondition, std::string> images;
    ConditionLists<ChildCondition, std::string> sounds;  ///< With ".ogg".

    // From the effect's own row, or from the last skill that lists it.
    bool hasAttribute = false;
    Attribute::Att attribute = Attribute::none;
    TargetType::Type targetType = TargetType::none;
    bool sureHit = true;  ///< False for the hostile kind: it rolls to hit, meets immunities and counts as harmful.
    ObjectTypeFilter objectTypes;

    Aim aim = Aim::unresolved;
    Stat::Att aimedStat = Stat::none;  ///< `none` unless the aim is a stat.
    const BaseSkill* aimedSkill = nullptr;
    const SkillEffect* aimedEffect = nullptr;
    int aimedElement = 0;
    ValuesType::Type valuePart = ValuesType::base;
    Shield::Type shield = Shield::none;

    ConditionLists<ChildCondition, ChildSkill> children;
    ConditionLists<ObjectCondition, ChildSkill> conditionChildren;  ///< When the aim is `Stat::objectCondition`.
    const BaseObject* summon = nullptr;                             ///< When the aim is `Stat::summon`.

    bool isPassive() const { return type == SkillEffectType::passive; }
    bool aimsAt(Stat::Att stat) const { return aim == Aim::stat && aimedStat == stat; }

    float getElementValue(Element::Type element, const StatTable* me = nullptr, const StatTable* target = nullptr,
                          const StatTable* attacker = nullptr) const {
        return elements[element].getValue(me, target, attacker);
    }
    /// The middle of the value range, with `modValue` applied.
    float getAverageValue(const StatTable* me, const StatTable* target, const StatTable* attacker) const;
    /// Whether the effect may be applied to an object of this one's type. False for null.
    bool checkExcepOnlyObjectType(const BaseObject* object) const;

    /// Run the operation on the first rank of every effect that `conditionChildren` (Multimap) or `children` (Vector)
    /// reach: a child effect itself, or the effects of a child skill's first rank.
    void funcChildSkillMultimapIterator(const RankOperation& operation) const;
    void funcChildSkillVectorIterator(const RankOperation& operation) const;

    void setAttribute(Attribute::Att newAttribute, TargetType::Type newTargetType, bool newSureHit,
                      ObjectTypeFilter newObjectTypes);
    /// Ignores an element that does not exist.
    void setElementStruct(int element, std::string_view text);
};

/// Something that a skill, item, talent or costume does to an object.
struct SkillEffect {
    std::string name;
    std::vector<SkillEffectRank> ranks;  ///< Never empty in a loaded effect.

    /// Null when there is no such effect.
    static const SkillEffect* getSkillEffect(std::string_view name);
    static NameMap<SkillEffect> allSkillEffectMap;
};

}  // namespace dusk
