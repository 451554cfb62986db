// Whether an effect hits, and how hard.
#include <algorithm>

#include "engine/core/Random.h"
#include "world/GameObject.h"
#include "world/effects/EffectStats.h"
#include "world/effects/ExSkillEffect.h"

namespace dusk {
namespace {

/// The stats that govern one of the two schools of attack.
struct School {
    Stat::Att hitRate, penRate, critRate, critProduct;             // The caster's.
    Stat::Att evadeRate, reduceRate, takenDamageMod, reduceValue;  // The target's.
    // What calcHit reports when the target evades, so that the right conditions and children fire.
    HitResult evaded;
};

// The values follow the order of the fields. All but the last share one type, so two that are
// swapped would still compile.
constexpr School physicalSchool{Stat::physicalHitRate,        Stat::physicalPenRate,     Stat::physicalCritRate,
                                Stat::physicalCritProduct,    Stat::physicalDodgeRate,   Stat::physicalReduceRate,
                                Stat::physicalTakenDamageMod, Stat::physicalReduceValue, HitResult::dodge};
constexpr School magicalSchool{Stat::magicalHitRate,        Stat::magicalPenRate,     Stat::magicalCritRate,
                               Stat::magicalCritProduct,    Stat::magicalResistRate,  Stat::magicalReduceRate,
                               Stat::magicalTakenDamageMod, Stat::magicalReduceValue, HitResult::resist};

constexpr float lowLifeRate = 0.25f;
constexpr float leastDamage = 1;

/// Null for an effect that is neither physical nor magical.
const School* schoolOf(const SkillEffectRank& rank) {
    // Physical is tested first, so an effect with both attributes follows the physical stats.
    if (rank.attribute & Attribute::physical) return &physicalSchool;
    return rank.attribute & Attribute::magical ? &magicalSchool : nullptr;
}

/// For criticals, whatever is not physical counts as magical.
const School& criticalSchoolOf(const SkillEffectRank& rank) {
    return rank.attribute & Attribute::physical ? physicalSchool : magicalSchool;
}

// Penetration is taken straight off evasion: 0.30 evasion against 0.10 school and 0.05 general
// penetration leaves a chance of 0.15.
bool rollEvasion(const School& school, const GameObject& caster, const GameObject& target) {
    return random::unit() < target.stat(school.evadeRate) - caster.stat(school.penRate) - caster.stat(Stat::penRate);
}

float bonus(float amount) {
    return std::max(amount, 0.0f);
}

}  // namespace

// Hitting and evading are separate rolls: with a hit rate of 0.9 and a net evasion of 0.2, 72%
// hit, 18% are evaded and 10% miss. A harmful effect of neither school leaves result as the caller
// set it.
void ExSkillEffect::calcHit(HitResult& result) const {
    if (!isHarmful()) {
        result = HitResult::hit;
    } else if (const School* school = schoolOf(cp.rank)) {
        if (random::unit() < caster->stat(school->hitRate) + caster->stat(Stat::hitRate)) {
            result = rollEvasion(*school, *caster, *target) ? school->evaded : HitResult::hit;
        } else {
            result = HitResult::miss;
        }
    }
}

// Result works both ways: anything but a plain hit yields 0, and a hit may leave as a critical.
void ExSkillEffect::calcValue(float& amount, HitResult& result, bool isTick) const {
    amount = 0;
    if (result != HitResult::hit) return;

    const float least = element(Element::minValue);
    const float most = element(Element::maxValue);
    // With 10 to 20, a modValue of 0.5 and a draw of 0.4, this gives 14 * 1.5 = 21. A maximum that
    // is not above the minimum is ignored.
    amount = (element(Element::modValue) + 1) * (least < most ? least + (most - least) * random::unit() : least);

    if (const float product = criticalProduct(); product > 0) {
        // A critical count makes the first blow critical for certain, but ticks still roll.
        const float chance = !isTick && criticalCount > 0 ? 1 : criticalChance();
        if (random::unit() < chance) {
            amount *= product;
            result = isTick ? HitResult::tickCritical : HitResult::critical;
        }
    }
    // Reduction follows the critical, so flat reductions are taken from the multiplied damage.
    // Values that are not damage skip it.
    if (isDamage(cp.rank.aimedStat)) amount = reduceDamage(amount, result, isTick);
}

float ExSkillEffect::criticalProduct() const {
    float product = cp.rank.getElementValue(Element::criticalProduct, caster, caster, target);
    // The caster's bonuses cannot make an effect critical if its own product is not above zero.
    if (!(product > 0)) return 0;
    product += caster->stat(Stat::critProduct) + caster->stat(criticalSchoolOf(cp.rank).critProduct);
    if (target->has(Stat::fear)) product += bonus(caster->stat(Stat::fearCritProduct));
    return product;
}

float ExSkillEffect::criticalChance() const {
    float chance = element(Element::criticalProb) + caster->stat(Stat::critRate) +
                   caster->stat(criticalSchoolOf(cp.rank).critRate);
    if (target->has(Stat::fear)) {
        chance += bonus(caster->stat(Stat::fearCritRate)) + bonus(element(Element::fearCriticalProb));
    }
    // Having a maxLife stat is required, so an object without one does not count as low on life.
    if (target->has(Stat::maxLife) && target->stat(Stat::lifeRate) <= lowLifeRate) {
        chance += bonus(caster->stat(Stat::life25CritRate));
    }
    // The cap comes before the target's defence: a chance of 1.3 against a defence of 0.2 gives
    // 0.8, not 1.
    return std::max(std::min(chance, 1.0f) - target->stat(Stat::defCritRate), 0.0f);
}

float ExSkillEffect::reduceDamage(float damage, HitResult& result, bool isTick) const {
    const School* school = schoolOf(cp.rank);
    if (!school) return damage;

    // Magical ticks may be resisted one by one, even after the effect itself has landed. Physical
    // ticks get no second evasion roll.
    if (isTick && school == &magicalSchool && rollEvasion(*school, *caster, *target)) {
        result = HitResult::tickResisted;
        return 0;
    }
    // The two rates add up: 0.3 and 0.2 leave half. From 200 damage with both modifiers at 1 that
    // is 100, and flat reductions of 10 and 5 leave 85. The result does not fall below
    // leastDamage.
    const float share = 1 - target->stat(school->reduceRate) - target->stat(Stat::allReduceRate);
    const float scaled = share * damage * target->stat(school->takenDamageMod) * target->stat(Stat::allTakenDamageMod);
    return std::max(leastDamage, scaled - target->stat(Stat::allReduceValue) - target->stat(school->reduceValue));
}

}  // namespace dusk
