// How the shields on a target meet one incoming hit.
#include <algorithm>

#include "world/World.h"
#include "world/effects/EffectStats.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

// Sends one hit through the target's shields in three rounds: those that strike back, those that
// absorb, and last those that prevent death, which judge what the others have left over. Damage
// and result are references into the attack, so each shield meets what the one before it let
// through, and `absorbed` ends all rounds. `spend` alone charges a shield, with its cooldown,
// capacity and uses. A used-up shield is only marked here, and `isReady` passes over it from then
// on.
constexpr float unlimited = ExSkillEffect::unlimited;

/// An object with less life than this dies.
constexpr float leastLife = 1;

bool hasSomeLeft(float supply) {
    // The comparison with `unlimited` has to be there because that value is -1 and would otherwise
    // count as used up.
    return supply == unlimited || supply > 0;
}

}  // namespace

/// One hit on its way through the shields of its target.
class ExSkillEffect::IncomingHit {
public:
    IncomingHit(ExSkillEffect& attack, float& damage, HitResult& result, bool isTick)
        : attack_(attack), damage_(damage), result_(result), isTick_(isTick) {}

    void meetShields() {
        const ExBaseSkill* skill = attack_.skill;
        // Nothing strikes back at projectiles, at skills that are not single, or at effects
        // without a skill.
        if (skill && !skill->rank.projectile && skill->isSingle()) passShields(&IncomingHit::retaliate);
        passShields(&IncomingHit::absorb);
        passShields(&IncomingHit::preventDeath);
    }

private:
    void passShields(void (IncomingHit::*meet)(ExSkillEffect&)) {
        // Walks over a copy, since the children fired on the way may add or remove shields.
        for (ExSkillEffect* shield : attack_.target->shields.snapshot()) {
            if (result_ == HitResult::absorbed) return;
            if (isReady(*shield)) (this->*meet)(*shield);
        }
    }

    void retaliate(ExSkillEffect& shield) {
        const Shield::Type type = shield.cp.rank.shield;
        if (type != Shield::counter && type != Shield::reflex && type != Shield::reflexPer) return;
        // `reflexPer` takes a share of the hit: 80 damage at 0.25 returns 20. The other types
        // return up to a fixed amount.
        const float strength = type == Shield::reflexPer ? damage_ * absorbValue(shield) : absorbValue(shield);

        // Fired before `hurts` is asked, so `counter` children answer a miss too, while `damaged`
        // ones need real damage.
        shield.fireChildren(ChildCondition::counter, attack_.caster);
        if (!hurts()) return;
        shield.fireChildren(ChildCondition::damaged, attack_.caster);
        const float used = spend(shield, strength);
        if (type == Shield::counter) return;

        attack_.showNumberBeside(attack_.caster, result_, used);
        // Takes the life directly instead of going through `dealDamage`, so the attacker's own
        // shields do not answer and two reflecting shields cannot go on for ever. The hit itself
        // is not lowered.
        attack_.caster->calcLife(-used, attack_.target);
    }

    void absorb(ExSkillEffect& shield) {
        const Shield::Type type = shield.cp.rank.shield;
        float strength = absorbValue(shield);
        switch (type) {
            case Shield::normal:
            case Shield::critical: break;
            // Lets up to the absorb value through and takes the rest: of 100 damage at 30 it takes
            // 70, and a hit of 20 passes untouched.
            case Shield::reverseCritical: strength = std::max(0.0f, damage_ - strength); break;
            case Shield::normalPer: strength *= damage_; break;
            default: return;
        }

        shield.useChildSkill(ChildCondition::counter, attack_.caster);
        if (!hurts()) return;
        shield.useChildSkill(ChildCondition::damaged, attack_.caster);
        const float used = spend(shield, strength);
        // A `critical` shield stops all of a hit or none of it.
        if (type != Shield::critical || used >= damage_) lowerDamageTo(damage_ - used);
    }

    void preventDeath(ExSkillEffect& shield) {
        if (shield.cp.rank.shield != Shield::survive) return;
        const float life = attack_.target->stat(Stat::life);
        // The most damage that may get through: with 100 life and an absorb value of 1 it is 99. A
        // hit of 150 then has an excess of 51 and leaves 1 life.
        const float bearable = life - absorbValue(shield);
        const bool lethal = life - damage_ < leastLife;
        const float excess = lethal ? damage_ - bearable : 0;
        if (lethal) attack_.target->reserveDeleteAllHarmfulEffect();

        shield.useChildSkill(ChildCondition::counter, attack_.caster);
        if (!(excess > 0) || !hurts()) return;
        shield.useChildSkill(ChildCondition::damaged, attack_.caster);
        const float used = spend(shield, excess);
        // Subtracting two large numbers could round the last point of life away.
        lowerDamageTo(used == excess ? bearable : damage_ - used);
    }

    /// Answers how much of the hit the shield takes.
    float spend(ExSkillEffect& shield, float strength) {
        // `isReady` turns the shield away until this moment, in the later rounds of the same hit
        // as well.
        shield.startTime = World::get()->gameTime + elementOf(shield, Element::innerCoolTime);
        float used = strength == unlimited ? damage_ : std::min(damage_, strength);
        if (shield.value != unlimited) {
            // The smallest of damage, strength and remaining capacity counts: 80 damage against
            // strength 50 with 30 left uses 30 and empties the shield.
            used = std::min(used, shield.value);
            shield.value = std::max(shield.value - used, 0.0f);
        }
        if (shield.activeCount != unlimited) shield.activeCount -= 1;

        // Either supply running out finishes the shield, even if the other is unlimited.
        if (!hasSomeLeft(shield.value) || !hasSomeLeft(shield.activeCount)) {
            shield.fireChildren(ChildCondition::absorbed, attack_.caster);
            shield.reserveDelete();
        }
        return used;
    }

    void lowerDamageTo(float rest) {
        damage_ = rest;
        if (damage_ <= 0) result_ = HitResult::absorbed;
    }

    bool hurts() const { return landed(result_) && damage_ > 0; }

    bool isReady(const ExSkillEffect& shield) const {
        if (World::get()->gameTime < shield.startTime || shield.deleteReserved) return false;
        // A shield with a positive `notTickEffect` lets ticks pass and keeps its supply for direct
        // hits.
        return !isTick_ || !(elementOf(shield, Element::notTickEffect) > 0);
    }

    float absorbValue(const ExSkillEffect& shield) const { return elementOf(shield, Element::absorbValue); }

    float elementOf(const ExSkillEffect& shield, Element::Type which) const {
        // Evaluated with the attacker and the attack's own context, so the same shield may be
        // worth more against one attacker than another.
        return shield.cp.rank.getElementValue(which, shield.caster, attack_.caster, attack_.context());
    }

    ExSkillEffect& attack_;
    float& damage_;
    HitResult& result_;
    const bool isTick_;
};

void ExSkillEffect::applyShiledEffect(float& amount, HitResult& result, bool isTick) {
    IncomingHit(*this, amount, result, isTick).meetShields();
}

}  // namespace dusk
