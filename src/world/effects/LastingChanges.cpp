// The lasting change of a duration or passive effect, and its undoing.
#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "world/World.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

using Aim = SkillEffectRank::Aim;

/// In pixels per second, for a knock-back of strength 1.
constexpr float knockBackSpeed = 300;
constexpr float leastFleeDistance = 120;
// Added in proportion to a random number: 0.5 gives a distance of 0.5 * 80 + 120 = 160.
constexpr float fleeDistanceSpread = 80;

/// The states whose amount is also a factor on the target's speed.
bool setsPace(Stat::Att att) {
    switch (att) {
        case Stat::withdraw:
        case Stat::rush:
        case Stat::rushPosition:
        case Stat::hide:
        case Stat::pull:
        case Stat::fear: return true;
        default: return false;
    }
}

/// The stat that a factor of 0 on `att` holds at 0.
Stat::Att zeroedBy(Stat::Att att) {
    return att == Stat::speedMod ? Stat::speed : att;
}

void interrupt(GameObject& object) {
    object.resetTargetActivateSkillpList(false, true);
}

}  // namespace

// The amount has to come back unchanged in `endDurationEffect`: added and multiplied stats are
// undone by calculating backwards, not from a saved copy.
void ExSkillEffect::beginDurationEffect(float amount, float now, bool restart) {
    durationStart = now;
    appliedValue_ = amount;
    applied_ = true;

    // Both modifiers work with the field `value` and not with `amount`, so `value` must be set
    // before this call.
    if (cp.rank.aim == Aim::effect) cpSkillEffectModify(true);
    if (cp.rank.aim == Aim::skill) cpBaseSkillModify(true);
    if (aimsAtStat()) {
        changeStat(amount);
        enterState(amount, now, restart);
        // Comes after the stat and the state are in force, because the answer may depend on them.
        if (!target->checkCanBlockDefense()) target->setStat(Stat::backwardStepState, 0);
    }
    if (!restart) playResource(ChildCondition::duration, target);
}

void ExSkillEffect::endDurationEffect(float amount, bool restart) {
    if (!restart) stopResource(ChildCondition::duration, target);
    // Lets a second call, or one for an effect that never took hold, change nothing. Otherwise a
    // bonus of 20 could be taken off twice.
    if (!std::exchange(applied_, false)) return;

    if (cp.rank.aim == Aim::effect) cpSkillEffectEraseAndReset();
    if (cp.rank.aim == Aim::skill) cpBaseSkillEraseAndReset();
    if (aimsAtStat()) {
        restoreStat(amount);
        leaveState(amount);
    }
    // The linked cooldown starts when the lasting change ends, not when the skill is used. Effects
    // born of a parent leave it alone, or every child would start it again.
    if (skill && !hasParent_ &&
        skill->rank.getSkillElementValue(SkillElement::linkedCooltime, caster, caster, caster) > 0) {
        skill->startLinkedCooldown();
    }
}

void ExSkillEffect::changeStat(float amount) {
    const Stat::Att att = cp.rank.aimedStat;
    switch (cp.rank.valuePart) {
        // The override is filed under this effect, so `restoreStat` can withdraw it without
        // touching another effect's.
        case ValuesType::change: target->changeStatValue(att, this, amount); break;
        case ValuesType::multiple: scaleStat(att, amount); break;
        default: target->addStatValue(att, ValuesType::add, amount);
    }
    // Comes on top of the stat's own change: `hide` with an added amount of 0.5 raises `hide` by
    // 0.5 and also halves the speed.
    if (setsPace(att)) scaleStat(Stat::speedMod, amount);
}

// Has to mirror `changeStat` case by case, or a remainder stays on the target after the effect has
// gone.
void ExSkillEffect::restoreStat(float amount) {
    const Stat::Att att = cp.rank.aimedStat;
    switch (cp.rank.valuePart) {
        case ValuesType::change: target->resetStatValue(att, this); break;
        case ValuesType::multiple: unscaleStat(att, amount); break;
        default: target->addStatValue(att, ValuesType::add, -amount);
    }
    if (setsPace(att)) unscaleStat(Stat::speedMod, amount);
}

// No division takes a factor of 0 back, so that one overrides the stat instead.
void ExSkillEffect::scaleStat(Stat::Att att, float factor) {
    if (factor == 0) return target->changeStatValue(zeroedBy(att), this, 0);
    target->multipleStatValue(att, ValuesType::multiple, factor);
}

// Must get the very factor that `scaleStat` got. With 0 on one side only, an override would stay
// behind or a division by 0 would follow.
void ExSkillEffect::unscaleStat(Stat::Att att, float factor) {
    if (factor == 0) return target->resetStatValue(zeroedBy(att), this);
    // A factor of 1.25 is taken back by multiplying with 0.8. Other effects' factors stay in
    // place, so effects may end in any order.
    target->multipleStatValue(att, ValuesType::multiple, 1 / factor);
}

// Runs after `changeStat`. A restart repeats the work on the state and leaves out only the
// announcements of knock-back and stun, so a new stack does not set off their triggers again.
void ExSkillEffect::enterState(float amount, float now, bool restart) {
    switch (cp.rank.aimedStat) {
        case Stat::team:
            interrupt(*target);
            target->sendObserverMessage(ObjectObserver::image, ChangeImageType::teamChange);
            break;
        case Stat::objectCondition: addObjectConditionSkill(); break;
        case Stat::itemApply: shareItems(amount); break;
        case Stat::withdraw:
        case Stat::rush:
        case Stat::rushPosition: beginDash(); break;
        case Stat::hide: World::get()->incapacitateTargetProjectile(target); break;
        case Stat::pull:
            target->rushSource = caster;
            interrupt(*target);
            break;
        case Stat::invincible: target->reserveDeleteAllHarmfulEffect(); break;
        case Stat::shield: target->addShieldSkillEffect(this); break;
        case Stat::aura:
            // The first firing is immediate and the next is due one interval later: begun at 10
            // with a tick time of 2, it is 12.
            nextTickAt = now + element(Element::tickTime);
            fireChildren(ChildCondition::aura);
            break;
        case Stat::skillAura: setReserveChildSkill(ChildCondition::skillAura); break;
        case Stat::knockBack:
            target->setKnockBackSpeed(caster, amount * knockBackSpeed);
            interrupt(*target);
            // Needs `endTime` to be set already. Strength 1.5 for 0.4 seconds gives a speed of 450
            // and stores 1.5 * 0.4 = 0.6, which times `knockBackSpeed` is the way covered, 180
            // pixels.
            caster->setStat(Stat::knockBackPoint, amount * (endTime - now));
            if (!restart) announce(ObjectCondition::knockBack, ObjectCondition::meKnockBack);
            break;
        case Stat::freeze:
        case Stat::sleep:
        case Stat::confuse:
        case Stat::silence: interrupt(*target); break;
        case Stat::stun:
            interrupt(*target);
            if (!restart) announce(ObjectCondition::stun, ObjectCondition::meStun);
            break;
        case Stat::fear:
            target->setFearTargetPosition(caster, random::unit() * fleeDistanceSpread + leastFleeDistance);
            interrupt(*target);
            break;
        default: break;
    }
}

// Runs after `restoreStat`, so the skill reset already finds the stat without this effect's share.
void ExSkillEffect::leaveState(float amount) {
    switch (cp.rank.aimedStat) {
        case Stat::withdraw:
        case Stat::rush:
        case Stat::rushPosition:
        // Also forgets a goal that a `rushTarget` effect has set, so the next rush needs a new
        // one.
        case Stat::pull: target->rushSource = nullptr; break;
        case Stat::shield: target->removeShieldSkillEffect(this); break;
        case Stat::fear:
        case Stat::knockBack:
        case Stat::freeze:
        case Stat::stun:
        case Stat::sleep:
        case Stat::confuse: target->resetTargetActivateSkillpList(false, false); break;
        case Stat::team:
            target->resetTargetActivateSkillpList(false, false);
            target->sendObserverMessage(ObjectObserver::image, ChangeImageType::teamChange);
            break;
        case Stat::objectCondition: removeObjectConditionSkill(); break;
        case Stat::itemApply: shareItems(-amount); break;
        default: break;
    }
}

void ExSkillEffect::beginDash() {
    target->rushImageType = skill ? skill->rank.changeImage : ChangeImageType::none;
    if (const GameObject* goal = target->rushSource) {
        // Taken once, from the positions at the start. `atan2` also copes with a goal straight
        // above or below, where a quotient would divide by 0.
        target->rushAngle =
            std::atan2(goal->stat(Stat::y) - target->stat(Stat::y), goal->stat(Stat::x) - target->stat(Stat::x));
    } else if (aimsAt(Stat::rush)) {
        // Only `rush` needs a goal; the other dashes go on without one. The effect is merely
        // marked, since `finishNow` is forbidden while it may still be in `begin`.
        reserveDelete();
    }
}

void ExSkillEffect::shareItems(float share) {
    if (caster && caster != target) target->applyItemStat(caster->inventory.equipment(), share);
}

}  // namespace dusk
