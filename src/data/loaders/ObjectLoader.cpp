/*
 * Loads projectiles and objects into the maps of BaseObject, turning table cells into base stats
 * by way of small column-to-stat tables. Projectiles may name one another, so their links are made
 * once the whole table is read. Objects look up skills and passive effects while their rows are
 * read, so both must be loaded before. Loading the objects ends with the links from effects and
 * skills to objects, which had to wait for them.
 */
#include "data/loaders/Loading.h"
#include "data/objects/BaseObject.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/SkillEffect.h"

namespace dusk {
namespace {

// Enumerators match the order of the cells; projectileStats refers to them by name, so a new
// column needs only its place here and, if it is a plain number, an entry there.
struct ProjectileColumn {
    enum {
        name,
        effectFile,
        images,
        sounds,
        speed,
        accel,
        size,
        rangeType,
        targetNum,
        range,
        height,
        groundType,
        hitDelay,
        hits,
        highAngle,
        next,
        extra,
        count
    };
};

struct ObjectColumn {
    enum {
        name,
        textId,
        level,
        grade,
        effectFile,
        imageScale,
        images,
        sounds,
        type,
        immunities,
        lifeFactor,
        damageFactor,
        maxMana,
        speed,
        size,
        expFactor,
        skills,
        sightRange,
        aiType,
        passives,
        hitRate,
        dodgeRate,
        physicalTaken,
        resistRate,
        magicalTaken,
        critRate,
        extra,
        count
    };
};

/// Sizes, speeds and ranges are written at half their length in design pixels.
constexpr float pixelsPerUnit = 2;
/// A sight range from here on is already in design pixels.
constexpr float unscaledSightRange = 1200;

// One numeric cell and the stat it fills. Without a scale the number is stored as written: a grade
// of 3 stays 3, while a size of 30 with pixelsPerUnit becomes 60.
struct StatColumn {
    int column;
    Stat::Att attribute;
    float scale = 1;
};

// Speed and range type are missing here because readProjectile gives them rules of their own.
constexpr StatColumn projectileStats[] = {
    {ProjectileColumn::accel, Stat::accel},
    {ProjectileColumn::size, Stat::size, pixelsPerUnit},
    {ProjectileColumn::targetNum, Stat::targetNum},
    {ProjectileColumn::range, Stat::range, pixelsPerUnit},
    {ProjectileColumn::height, Stat::z},
    {ProjectileColumn::groundType, Stat::groundType},
    {ProjectileColumn::hitDelay, Stat::hitDelay},
    {ProjectileColumn::hits, Stat::hitsLeft},
    {ProjectileColumn::highAngle, Stat::highAngle},
};

// Level, sight range and AI type are set apart in readObjectStats, since they need more than a
// scale.
constexpr StatColumn objectStats[] = {
    {ObjectColumn::grade, Stat::grade},
    {ObjectColumn::imageScale, Stat::imageScale},
    {ObjectColumn::maxMana, Stat::maxMana},
    {ObjectColumn::speed, Stat::speed, pixelsPerUnit},
    {ObjectColumn::size, Stat::size, pixelsPerUnit},
    {ObjectColumn::hitRate, Stat::hitRate},
    {ObjectColumn::dodgeRate, Stat::physicalDodgeRate},
    {ObjectColumn::physicalTaken, Stat::physicalTakenDamageMod},
    {ObjectColumn::resistRate, Stat::magicalResistRate},
    {ObjectColumn::magicalTaken, Stat::magicalTakenDamageMod},
    {ObjectColumn::critRate, Stat::critRate},
};

/// These multiply what the level table gives.
constexpr StatColumn objectFactors[] = {
    {ObjectColumn::lifeFactor, Stat::maxLife},
    {ObjectColumn::damageFactor, Stat::damage},
    {ObjectColumn::expFactor, Stat::rewardExp},
};

void setBase(BaseObject& object, Stat::Att attribute, float value) {
    object.setStatValue(attribute, ValuesType::base, value);
}

// Values are stored unscaled, as base values: an extra size of 30 stays 30, where 30 in the size
// cell becomes 60. Extra entries must therefore be written in pixels.
void readExtraStats(const TableRow& row, int column, BaseObject& object) {
    for (const std::string& entry : row.list(column)) {
        if (const auto pieces = row.split(column, entry, ':', 2)) {
            setBase(object, Stat::strToVar(pieces->at(0)), CsvParser::getFloatValue(pieces->at(1)));
        }
    }
}

/// Here an extra entry overrides a fixed cell.
BaseObject readProjectile(const TableRow& row) {
    using Column = ProjectileColumn;
    // The projectile table has no text id column, so all projectiles share this one.
    BaseObject projectile(row.text(Column::name), "_projectile", GameObjectType::projectile);
    projectile.effectFile = row.text(Column::effectFile);
    projectile.conditionImages = readImages<ObjectCondition>(row, Column::images);
    projectile.conditionSounds = readSounds<ObjectCondition>(row, Column::sounds);

    const float speed = row.number(Column::speed);
    // A negative speed is a mark rather than a length, so it is kept unscaled and sets
    // spawnAtTarget: 300 becomes 600, while -1 stays -1.
    setBase(projectile, Stat::speed, speed > 0 ? speed * pixelsPerUnit : speed);
    if (speed < 0) setBase(projectile, Stat::spawnAtTarget, 1);
    setBase(projectile, Stat::rangeType, Range::strToVar(row.text(Column::rangeType)));
    for (const auto& [column, stat, scale] : projectileStats) setBase(projectile, stat, row.number(column) * scale);
    // Has to stay last, or the fixed cells would overwrite the extra entries.
    readExtraStats(row, Column::extra, projectile);
    return projectile;
}

/// Here a fixed cell overrides an extra entry.
void readObjectStats(const TableRow& row, BaseObject& object) {
    using Column = ObjectColumn;
    // Has to stay first, so that the calls below replace a base value set here for the same stat.
    readExtraStats(row, Column::extra, object);
    for (const auto& [column, stat, scale] : objectStats) setBase(object, stat, row.number(column) * scale);
    for (const StatColumn& factor : objectFactors) {
        // Goes to the multiple part, not to the base, so an extra entry that sets a base for
        // maxLife, damage or rewardExp is not overwritten.
        object.multipleStatValue(factor.attribute, ValuesType::multiple, row.number(factor.column));
    }

    const float sight = row.number(Column::sightRange);
    // The threshold is compared with the number as written: 500 becomes 1000 and 1199 becomes
    // 2398, but 1200 stays 1200.
    setBase(object, Stat::sightRange, sight < unscaledSightRange ? sight * pixelsPerUnit : sight);
    setBase(object, Stat::level, static_cast<float>(row.integer(Column::level)));
    setBase(object, Stat::aiType, AIType::strToVar(row.text(Column::aiType)));
}

void readAbilities(const TableRow& row, BaseObject& object) {
    // An entry is a skill name with an optional chance, as in "fire:0.3". An unknown skill is
    // logged and still takes its place in the list, with a null skill.
    for (const std::string& entry : row.list(ObjectColumn::skills)) {
        const StringVector pieces(entry, ':');
        BaseObject::SkillChance& chance = object.skills.emplace_back();
        chance.skill = orReport(BaseSkill::getBaseSkill(pieces.piece(0)),
                                "%s오브젝트가 없는 스킬(%s)을 가지고 있다.(빈칸이라면 띄어쓰기체크)", object.name,
                                pieces.piece(0));
        // Without a second piece the default chance of SkillChance stays.
        if (pieces.size() > 1) chance.probability = CsvParser::getFloatValue(pieces[1]);
    }
    for (const std::string& name : row.list(ObjectColumn::passives)) {
        object.passiveEffects.push_back(
            orReport(SkillEffect::getSkillEffect(name), "%s 없는 패시브이펙트를 오브젝트가 가지고 있다", name));
    }
    for (const std::string& word : row.list(ObjectColumn::immunities)) {
        // Immunities are written as stat names, so they go through the same look-up as the extra
        // stats.
        object.immuneAttributes.push_back(Stat::strToVar(word));
    }
}

BaseObject readObject(const TableRow& row) {
    using Column = ObjectColumn;
    BaseObject object(row.text(Column::name), row.text(Column::textId),
                      GameObjectType::strToVar(row.text(Column::type)));
    // An unknown type is only logged; the object is still read and stored under its name.
    if (object.type == GameObjectType::none) logDataError("없는 타입이다 %s", object.name);
    object.effectFile = row.text(Column::effectFile);
    object.conditionImages = readImages<ObjectCondition>(row, Column::images);
    object.conditionSounds = readSounds<ObjectCondition>(row, Column::sounds);
    readObjectStats(row, object);
    readAbilities(row, object);
    return object;
}

}  // namespace

void DataReader::loadProjectileObject() {
    // A row may name a projectile that comes further down the table, so the names are gathered
    // here and looked up after the last row.
    std::vector<std::pair<BaseObject*, std::string>> followers;
    forEachRow("Projectile.csv", ProjectileColumn::count, [&](const TableRow& row) {
        // For a repeated name the first row stays, and the next projectile of the repeated row is
        // ignored with the rest of it. The pointer kept in followers is to the entry in the map,
        // so that the link below changes the stored projectile.
        const auto [entry, isNew] =
            BaseObject::allBaseProjectileMap.emplace(row.text(ProjectileColumn::name), readProjectile(row));
        const std::string& next = row.text(ProjectileColumn::next);
        if (isNew && !next.empty()) followers.emplace_back(&entry->second, next);
    });

    for (const auto& [projectile, next] : followers) {
        // An unknown name is logged and leaves nextProjectile null, as for a projectile without a
        // successor in its row that starts at null.
        projectile->nextProjectile =
            orReport(BaseObject::getBaseProjectile(next), "%s 없는 프로젝타일을 다음 프로젝타일로 연결하려고 한다.%s",
                     projectile->name, next);
    }
}

void DataReader::loadBaseObject() {
    forEachRow("BaseObject.csv", ObjectColumn::count, [](const TableRow& row) {
        // As with projectiles, the first row with a name is the one that stays.
        BaseObject::allBaseObjectMap.emplace(row.text(ObjectColumn::name), readObject(row));
    });
    // Summons and the objects that skills spare or are confined to are looked up by name, so this
    // must follow the last row. linkEffectsToObjects also uses up the pending effect rows, so
    // linkEffectsToSkills must have run by now.
    linkEffectsToObjects();
    linkSkillsToObjects();
}

}  // namespace dusk
