/*
 * Builds object definitions with their starting stats and looks them up by name. Battle objects
 * and projectiles share one type but live in two separate maps, so a name is searched only in the
 * map that the caller picks, and the same name may stand in both.
 */
#include "data/objects/BaseObject.h"

namespace dusk {
namespace {

// Stats whose neutral value is 1; the constructor sets the base part of each.
constexpr Stat::Att factors[] = {Stat::imageScale,
                                 Stat::physicalTakenDamageMod,
                                 Stat::magicalTakenDamageMod,
                                 Stat::allTakenDamageMod,
                                 Stat::globalCoolTime,
                                 Stat::bonusGoldMod,
                                 Stat::bonusExpMod,
                                 Stat::spreadMod,
                                 Stat::idleAniSpeed,
                                 Stat::CostumeMagicReduce_new,
                                 Stat::CostumeExpBonus_new,
                                 Stat::CostumeGoldBonus_new,
                                 Stat::CostumeSpeedBonus_new,
                                 Stat::CostumeManaRegen_new,
                                 Stat::CostumeLifeRegen_new};
constexpr float defaultDeadEndTime = 10;

}  // namespace

NameMap<BaseObject> BaseObject::allBaseObjectMap;
NameMap<BaseObject> BaseObject::allBaseProjectileMap;

BaseObject::BaseObject(std::string name, std::string textId, GameObjectType::Type type, std::vector<SkillChance> skills)
    : name(std::move(name)), textId(std::move(textId)), type(type), skills(std::move(skills)) {
    // The parameters have been moved from by now, so this body must not read `name`, `textId` or
    // `skills` unqualified: the parameters hide the members.
    for (const Stat::Att factor : factors) setStatValue(factor, ValuesType::base, 1);
    setStatValue(Stat::deadEndTime, ValuesType::base, defaultDeadEndTime);
}

const BaseObject* BaseObject::getBaseObject(std::string_view name) {
    return findByName(allBaseObjectMap, name);
}

const BaseObject* BaseObject::getBaseProjectile(std::string_view name) {
    return findByName(allBaseProjectileMap, name);
}

}  // namespace dusk
