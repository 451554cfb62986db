#pragma once

#include <string>
#include <vector>

#include "data/ConditionLists.h"
#include "data/NameMap.h"
#include "data/stats/StatTable.h"
#include "data/words/ObjectWords.h"

namespace dusk {

struct BaseSkill;
struct SkillEffect;

/// The definition of a battle object ("BaseObject.csv") or projectile ("Projectile.csv"). A live object starts as a
/// copy of it. References that the tables got wrong are null, so users of the lists skip null entries.
struct BaseObject : StatTable {
    struct SkillChance {
        float probability = 100;  ///< Percent.
        const BaseSkill* skill = nullptr;
    };

    /// The factors (image scale, damage taken, bonuses) start at 1, and `deadEndTime` at 10.
    explicit BaseObject(std::string name = {}, std::string textId = {},
                        GameObjectType::Type type = GameObjectType::none, std::vector<SkillChance> skills = {});

    std::string name;
    std::string textId;
    std::string effectFile;  ///< Drawn with the object, such as a trail; or a text that begins with "color".
    ConditionLists<ObjectCondition, std::string> conditionImages;
    ConditionLists<ObjectCondition, std::string> conditionSounds;  ///< With ".ogg".
    GameObjectType::Type type;
    std::vector<SkillChance> skills;
    std::vector<const SkillEffect*> passiveEffects;
    std::vector<Stat::Att> immuneAttributes;     ///< Hostile effects cannot change these.
    const BaseObject* nextProjectile = nullptr;  ///< What a projectile leaves behind.

    /// Null when there is no such definition.
    static const BaseObject* getBaseObject(std::string_view name);
    static const BaseObject* getBaseProjectile(std::string_view name);

    static NameMap<BaseObject> allBaseObjectMap;
    static NameMap<BaseObject> allBaseProjectileMap;
};

}  // namespace dusk
