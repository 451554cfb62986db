/*
 * Formats attribute values for display in steps that build on each other: changeStatData scales
 * the stored value, compareData and swapData judge by that shown number, and makeElements joins
 * name, number and unit. Which scale and unit apply depends on the attribute's place in the lists
 * and enum ranges below, so a new attribute may need an entry in several of them. The last methods
 * are plain number helpers.
 */
#include "data/text/ValueSetting.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "data/text/GlobalString.h"

namespace dusk {
namespace {

struct DisplayName {
    Stat::Att attribute;
    std::string_view textId;
};

// Each attribute appears once, but two may share a text, as allReduceRate and allTakenDamageMod
// do.
constexpr DisplayName displayNames[] = {
    {Stat::maxMana, "g_mana"},
    {Stat::maxLife, "g_life"},
    {Stat::damage, "g_damage"},
    {Stat::physical, "g_physicalDamage"},
    {Stat::magical, "g_magicalDamage"},
    {Stat::maxManaMod, "g_maxManaMod"},
    {Stat::maxLifeMod, "g_maxLifeMod"},
    {Stat::speed, "g_speed"},
    {Stat::speedMod, "g_speedMod"},
    {Stat::manaRegen, "g_manaRegen"},
    {Stat::lifeRegen, "g_lifeRegen"},
    {Stat::manaRegenMod, "g_manaRegenMod"},
    {Stat::lifeRegenMod, "g_lifeRegenMod"},
    {Stat::hitRate, "g_hitRate"},
    {Stat::physicalDodgeRate, "g_physicalDodgeRate"},
    {Stat::physicalTakenDamageMod, "g_physicalReduceRate"},
    {Stat::magicalResistRate, "g_magicalResistRate"},
    {Stat::magicalReduceValue, "g_magicalReduceValue"},
    {Stat::magicalTakenDamageMod, "g_magicalReduceRate"},
    {Stat::penRate, "g_penRate"},
    {Stat::critRate, "g_critRate"},
    {Stat::haste, "g_haste_item"},
    {Stat::coolHaste, "g_coolHaste"},
    {Stat::allReduceRate, "g_allReduceRate"},
    {Stat::allTakenDamageMod, "g_allReduceRate"},
    {Stat::allDamageProduct, "g_allDamageProduct"},
    {Stat::critProduct, "g_critProduct"},
    {Stat::manaReduceRate, "g_manaReduceRate"},
    {Stat::regenTime, "g_regenTime"},
    {Stat::maxRegenCount, "g_maxRegenCount"},
};

/// Stored as a fraction and shown as a whole percentage.
constexpr Stat::Att rates[] = {Stat::maxManaMod,        Stat::maxLifeMod,         Stat::speedMod,
                               Stat::manaRegenMod,      Stat::lifeRegenMod,       Stat::hitRate,
                               Stat::physicalDodgeRate, Stat::physicalReduceRate, Stat::physicalTakenDamageMod,
                               Stat::magicalResistRate, Stat::magicalReduceRate,  Stat::magicalTakenDamageMod,
                               Stat::penRate,           Stat::critRate,           Stat::haste,
                               Stat::coolHaste,         Stat::allReduceRate,      Stat::allTakenDamageMod,
                               Stat::allDamageProduct,  Stat::critProduct,        Stat::manaReduceRate};

/// The bonuses of companion skills are seconds, except for these.
constexpr Stat::Att companionPercentages[] = {
    Stat::statpHmWarlockDarkBoltDamage, Stat::statpHmMagicGolemThorns,      Stat::statpHmLifeSpeedUp,
    Stat::statpHmLifeHasteUp,           Stat::stateHmBombZombieKnockback,   Stat::statpHmZombieBomb,
    Stat::statecHmSkeletonDefense,      Stat::statpHmImpIceBlastShortRange, Stat::stateccHmImpIceBlastShort,
    Stat::statpHmLureStunCooltime,      Stat::statpHmSuccubusSupportLife,   Stat::statpHmSuccubusSupportMana,
    Stat::stateHmWereWolfCrasherDam};

bool isAmong(Stat::Att attribute, std::span<const Stat::Att> attributes) {
    return std::find(attributes.begin(), attributes.end(), attribute) != attributes.end();
}

bool isCostumeBonus(Stat::Att attribute) {
    // The range tests here rely on the order of Stat::Att: a constant inserted between the two
    // ends joins the group.
    return attribute >= Stat::CostumeLife_new && attribute <= Stat::CostumeCritRateUp_new;
}

/// Stored as a factor around 1.
bool isCostumeFactor(Stat::Att attribute) {
    return attribute >= Stat::CostumeExpBonus_new && attribute <= Stat::CostumeLifeRegen_new;
}

bool isCompanionSkillBonus(Stat::Att attribute) {
    // The upper end is exclusive, since `max` itself is not a bonus.
    return attribute >= Stat::statsHmDoubleStab && attribute < Stat::max;
}

}  // namespace

void ValueSetting::makeItemStrWithStatOrder(std::string& text, Stat::Att attribute) {
    // A costume bonus gets its text id from its own word. The table is searched afterwards, so an
    // entry there would replace this name.
    if (isCostumeBonus(attribute)) text = localized("g_ie" + Stat::varToStr(attribute));
    for (const DisplayName& name : displayNames) {
        if (name.attribute == attribute) text = localized(name.textId);
    }
}

float ValueSetting::changeStatData(float value, Stat::Att attribute) {
    // A factor of 1.15 shows as 15 and exactly 1 as 0; every factor below 1 gives -1, however far
    // below. Rounding matters because 1.15f - 1 comes out slightly under 0.15.
    if (isCostumeFactor(attribute)) return value < 1 ? -1 : round((value - 1) * 100);
    // A rate of 0.15 becomes 15. Other attributes pass through with their decimals.
    return isCostumeBonus(attribute) || isAmong(attribute, rates) ? round(value * 100) : value;
}

ValueSetting::Comparison ValueSetting::compareData(float a, float b, Stat::Att attribute) {
    // Plain values are still unrounded at this point, so 10.2 and 10.4 both become 10 and count as
    // equal.
    const float shownA = round(changeStatData(a, attribute));
    const float shownB = round(changeStatData(b, attribute));
    if (shownA == shownB) return equal;
    return shownA > shownB ? greater : less;
}

std::string ValueSetting::setStatUnitData(Stat::Att attribute) {
    // The percentages among the companion bonuses must be tested before the general range below,
    // which would call them seconds. That list sets only the unit; changeStatData does not consult
    // it when scaling.
    if (isCostumeBonus(attribute) || isAmong(attribute, rates) || isAmong(attribute, companionPercentages)) return "%";
    return isCompanionSkillBonus(attribute) ? localized("g_secound") : "";
}

void ValueSetting::changeReverseData(float& value, Stat::Att attribute) {
    // A stored 0.8 becomes 0.2. A second call would turn it back, so apply it once per value; the
    // other methods here do not apply it.
    if (attribute == Stat::CostumeMagicReduce_new || attribute == Stat::statecHmSkeletonDefense) value = 1 - value;
}

void ValueSetting::swapData(float& a, float& b, Stat::Att attribute, bool ascending) {
    const float shownA = changeStatData(a, attribute);
    const float shownB = changeStatData(b, attribute);
    // Equal shown numbers are not in order either way, so such a pair is exchanged too. Plain
    // values are compared with their decimals, unlike in compareData.
    const bool inOrder = ascending ? shownA < shownB : shownA > shownB;
    if (!inOrder) std::swap(a, b);
}

std::string ValueSetting::makeElements(bool withName, Stat::Att attribute, float value, std::optional<float> other) {
    const float shown = changeStatData(value, attribute);
    std::string text = fmt::format("{:.0f}", shown);
    if (other) {
        const Comparison comparison = compareData(value, *other, attribute);
        // The whole text is dropped, name included, even if one was asked for.
        if (comparison == equal) return {};

        const float step = std::trunc(shown) - std::trunc(changeStatData(*other, attribute));
        // `less` means that `value` is below `other`, so the step to `other` goes up: 0.10 against
        // 0.15 gives "+5%". The sign comes from the comparison, hence the absolute step.
        text = fmt::format("{}{:.0f}", comparison == less ? '+' : '-', std::abs(step));
    }
    text += setStatUnitData(attribute);
    if (!withName) return text;

    // Starts empty because an attribute without a display name leaves it untouched; the result
    // then begins with the colon.
    std::string name;
    makeItemStrWithStatOrder(name, attribute);
    return name + ":" + text;
}

float ValueSetting::round(float x) {
    // Negative halves go up as well: -2.5 gives -2, where std::round would give -3. Unqualified
    // calls to round in this class mean this one.
    return std::floor(x + 0.5f);
}

float ValueSetting::calcDecimal(float x, int digits) {
    // Negative digits count as 0. With one digit the scale is 10, so 1.26 becomes 12.6, then 13,
    // then 1.3.
    const float scale = std::round(std::pow(10.0f, static_cast<float>(std::max(digits, 0))));
    return round(x * scale) / scale;
}

bool ValueSetting::compareFloat(float a, float b) {
    // True means equal. The tolerance is absolute and tiny, so between numbers of 2 or more only
    // identical ones pass.
    return std::abs(a - b) <= std::numeric_limits<float>::epsilon();
}

void ValueSetting::setReforgeRan(float& min, float& max, float low, float high) {
    const float width = max - min;
    // `max` must be set first, as it is measured from the old `min`. For 10 to 20 with fractions
    // 0.2 and 0.8, the width is 10, `max` becomes 18 and `min` 12. A fraction of 1 or 0 leaves its
    // end exactly as it was, with no rounding error.
    if (!compareFloat(high, 1)) max = min + width * high;
    if (!compareFloat(low, 0)) min += width * low;
}

}  // namespace dusk
