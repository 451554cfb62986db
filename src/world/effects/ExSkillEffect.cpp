// The life of an effect: starting, stacking, lasting and ending. The files beside this one hold what it does.
#include "world/effects/ExSkillEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "world/World.h"
#include "world/effects/EffectStats.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

/// The times of a tick effect are sums of floats, so its last tick may lie this little after its end.
constexpr float tickRounding = 0.001f;

float now() {
    return World::get()->gameTime;
}

}  // namespace

// The caster must not be null: the effect counts itself in his liveChildren, and changeCaster
// keeps that count right later on. Child skills are resolved against him once, here, and those
// that do not resolve are dropped.
ExSkillEffect::ExSkillEffect(GameObject* caster, GameObject* target, ExBaseSkill* skill, const CpSkillEffect& cp,
                             ExSkillEffect* parent, float criticalCount, GameObject* valueContext,
                             GameObject* labelSource)
    : caster(caster),
      target(target),
      labelSource(labelSource),
      valueContext(valueContext),
      skill(skill),
      cp(cp),
      criticalCount(criticalCount),
      bornAsChild_(parent != nullptr) {
    ++caster->liveChildren;
    this->cp.rank.children.forEach([&](ChildCondition::Type condition, const ChildSkill& entry) {
        const ExChildSkill child = ExChildSkill::resolve(*caster, entry);
        if (child.isResolved()) childSkills_.push_back({condition, child});
    });

    // An instant parent is gone before its child begins.
    if (parent && !parent->isType(SkillEffectType::instant)) {
        this->parent = parent;
        hasParent_ = true;
        // Kept as a number so that durationEnd can still use it if the parent is gone by the time
        // this effect starts.
        inheritedEnd_ = parent->plannedEnd();
        // Here a child enters its parent's list only if the parent is passive. That list is what
        // reserveDelete and extendChildren walk.
        if (parent->isPassive()) parent->addChildExSkillEffectp(this);
    }
}

float ExSkillEffect::element(Element::Type which) const {
    return cp.rank.getElementValue(which, caster, caster, context());
}

GameObject* ExSkillEffect::context() const {
    return valueContext ? valueContext.get() : target;
}

bool ExSkillEffect::isSustained() const {
    return isType(SkillEffectType::duration) && skill && skill->isConcentration();
}

void ExSkillEffect::showNumber(HitResult kind, float amount) const {
    World::get()->showNumber(labelSource ? labelSource : caster, target, kind, toInt(amount), target->stat(Stat::x),
                             target->stat(Stat::y));
}

// Starting.

bool ExSkillEffect::begin() {
    // Starts at most once. A later call returns true whatever the first one did; running_ holds
    // the real outcome.
    if (std::exchange(begun, true)) return true;
    running_ = caster && start();
    return running_;
}

// The begin children, pictures and sounds go off before the chance is rolled, so they appear even
// if the effect then fails. False means that nothing is left to run, which is also the normal end
// of an instant effect.
bool ExSkillEffect::start() {
    useChildSkill(ChildCondition::begin);
    playResource(ChildCondition::begin, target);
    // Checked after the begin children, because they may have killed the target or marked this
    // effect for deletion.
    if (!checkDeadAndBeforeDelete() || deleteReserved) return false;
    if (!(random::unit() < element(Element::prob)) || isRefused()) return false;

    switch (cp.rank.type) {
        case SkillEffectType::duration:
        case SkillEffectType::passive: return startDuration(roll());
        case SkillEffectType::tick: return startTicks(roll());
        case SkillEffectType::instant: strike(roll()); return false;
        default: return true;
    }
}

bool ExSkillEffect::checkDeadAndBeforeDelete() const {
    if (target->isFinished()) return false;
    return !target->isDead() || reachesCorpses(cp.rank.aimedStat);
}

// Harmless effects and those that do not aim at a stat are never refused. The chance has already
// been passed by now, so immunity shows up only for effects that would otherwise have gone on.
bool ExSkillEffect::isRefused() {
    if (!isHarmful() || !aimsAtStat()) return false;
    const Stat::Att att = cp.rank.aimedStat;

    if (target->has(Stat::invincible)) {
        target->raiseCondition(ObjectCondition::harmfulMagic, caster, target);
        showNumber(HitResult::immune);
        return true;
    }
    const bool immune = std::ranges::count(target->immuneAttributes, att) > 0;
    // Other stats are stopped by the target's immuneAttributes alone, without a label or a
    // condition.
    if (!isHardControl(att)) return immune;

    const bool steadfast = att == Stat::knockBack && target->has(Stat::knockBackImmune);
    // The shield is asked last, and only when no other immunity has already stopped the effect.
    if (immune || steadfast || target->has(Stat::magicImmune) || target->checkImmuneShield()) {
        // A target that is immune to knockback alone refuses it without a label, but its condition
        // is still raised.
        if (immune || !steadfast) showNumber(HitResult::immune);
        target->raiseCondition(ObjectCondition::harmfulMagic, caster, target);
        if (caster->isHero()) target->immuneMagicBlock();
        return true;
    }
    return meetsSlowImmunity();
}

bool ExSkillEffect::meetsSlowImmunity() {
    if (!isHarmful() || !aimsAt(Stat::speedMod) || !target->has(Stat::slowImmune)) return false;
    target->raiseCondition(ObjectCondition::harmfulMagic, caster, target);
    return true;
}

// Children, passives and absoluteHit effects skip the hit roll. For the rest, none is the starting
// value and stays if calcHit finds no school, so such an effect does not land.
HitResult ExSkillEffect::roll() const {
    if (bornAsChild_ || isPassive() || element(Element::absoluteHit) > 0) return HitResult::hit;
    HitResult result = HitResult::none;
    calcHit(result);
    return result;
}

// The amount is applied before the hit children fire, so they act on a target that has already
// been struck. calcValue may have turned the result into a critical by then.
void ExSkillEffect::strike(HitResult result) {
    float amount = 0;
    calcValue(amount, result, false);
    applyInstantEffect(amount, result, false);
    hitCheckAndUseChildSkill(result);
}

bool ExSkillEffect::startDuration(HitResult result) {
    float amount = 0;
    calcValue(amount, result, false);
    if (!landed(result)) {
        hitCheckAndUseChildSkill(result);
        showNumber(result);
        if (isSustained()) dismissMissedSummons();
        return false;
    }
    if (isHarmful() && aimsAt(Stat::speedMod) && target->stat(Stat::slowResist) != 0) {
        // Slow resistance moves the speed factor towards 1: with a resistance of 0.4, a factor of
        // 0.5 becomes 0.4 + 0.6 * 0.5 = 0.7.
        amount = target->stat(Stat::slowResist) + (1 - target->stat(Stat::slowResist)) * amount;
    }

    count = 1;
    value = amount;
    activeCount = element(Element::activeCount);
    hitResult = result;
    startTime = now();
    endTime = durationEnd();
    if (meetsSlowImmunity()) return false;

    // The fields above have to be set first, because joining copies them to the earlier effect. A
    // joined effect still fires its hit children but then returns false, as the earlier one
    // carries on for both.
    const bool joined = joinDurationStack();
    if (!joined) beginDurationEffect(value, now(), false);
    hitCheckAndUseChildSkill(result);
    if (!joined && isSustained()) skill->ownEffects.push_back(this);
    return !joined;
}

void ExSkillEffect::dismissMissedSummons() {
    for (GameObject* summon : skill->summons.snapshot()) {
        // Only summons of this skill whose sole target is the one that was missed are dismissed.
        // Those with other or further targets stay.
        if (summon->creatingSkill != skill || summon->targets.snapshot() != std::vector{target}) continue;
        skill->summons.remove(summon);
        if (summon->isAlive()) summon->setState(GameObjectState::dead);
    }
}

// A duration of 0 under a parent means ending with the parent. Otherwise the reductions add up: 10
// seconds with a harmfulReduce of 0.2 and a stunReduce of 0.3 last 5, so a stun begun at 100 ends
// at 105.
float ExSkillEffect::durationEnd() const {
    float duration = element(Element::durationTime);
    if (duration == unlimited) return unlimited;
    if (duration == 0 && hasParent_) return parent ? parent->plannedEnd() : inheritedEnd_;

    if (const Stat::Att reducer = durationReducer(cp.rank.aimedStat); reducer != Stat::none) {
        duration *= 1 - (target->stat(Stat::harmfulReduce) + target->stat(reducer));
    }
    // However much it is reduced, a duration must not come out as the mark for "unlimited".
    return now() + std::max(duration, 0.0f);
}

float ExSkillEffect::plannedEnd() const {
    return endTime > 0 ? endTime : std::max(tickEnd, 0.0f);
}

bool ExSkillEffect::startTicks(HitResult result) {
    // Done before the landing test, so misses and evasions fire their children as well. Criticals
    // are not rolled here but tick by tick.
    hitCheckAndUseChildSkill(result);
    if (!landed(result)) {
        showNumber(result);
        return false;
    }

    count = 1;
    hitResult = result;
    const float interval = tickInterval();
    nextTickAt = now() + interval;
    // The count loses its fraction: an interval of 0.5 and a tickCount of 4.7 end 2 seconds from
    // now, with ticks due at 0.5, 1, 1.5 and 2.
    tickEnd = now() + interval * std::trunc(element(Element::tickCount));
    if (joinTickStack()) return false;

    playResource(ChildCondition::duration, target);
    return true;
}

float ExSkillEffect::tickInterval() const {
    const float haste = skill ? skill->hasteFactor(caster, target) : 1 + caster->stat(Stat::haste);
    // Haste divides the interval: without a skill, a tickTime of 1 at a haste of 0.25 gives 0.8.
    return element(Element::tickTime) / haste;
}

// Stacking. A once-only effect meets its like from any caster; every other only that of the same caster.

ExSkillEffect* ExSkillEffect::earlierStack() const {
    if (element(Element::onceEffect) > 0) return target->getCondOnceExSkillEffect(cp.skillEffect, this);
    std::vector<ExSkillEffect*> alike;
    target->getCondExSkillEffectVector(alike, caster, cp.skillEffect, this);
    return alike.empty() ? nullptr : alike.front();
}

bool ExSkillEffect::joinDurationStack() {
    ExSkillEffect* const earlier = earlierStack();
    if (!earlier) return false;

    earlier->activeCount = activeCount;
    // A once-only effect does not stack: the newcomer's end and value replace the old ones, and
    // count stays as it is.
    if (element(Element::onceEffect) > 0) {
        earlier->endTime = endTime;
        earlier->restartWith(value);
        return true;
    }
    const bool grows = earlier->count < element(Element::duplicate);
    if (grows) earlier->count += 1;
    earlier->setDurationTimeWithChild(endTime);
    // At the full stack, an unchanged value is not undone and applied again. With three stacks of
    // 5, another 5 matches the stored 15 and only moves the end, while a 6 restarts the effect at
    // 18.
    if (grows || earlier->value != earlier->count * value) earlier->restartWith(value);
    return true;
}

void ExSkillEffect::restartWith(float amountPerStack) {
    // The old amount is taken back first, or the new total would be added on top of it.
    endDurationEffect(appliedValue_, true);
    // Unlimited is a mark, not a quantity, so it must not be multiplied by the count.
    const bool bottomless = aimsAt(Stat::shield) && amountPerStack == unlimited;
    value = bottomless ? unlimited : count * amountPerStack;
    // Undoing may have set off something that ended this effect for good.
    if (running_) beginDurationEffect(value, now(), true);
}

bool ExSkillEffect::joinTickStack() {
    ExSkillEffect* const earlier = earlierStack();
    if (!earlier) return false;

    if (element(Element::onceEffect) > 0) {
        earlier->tickEnd = tickEnd;
        return true;
    }
    // More stacks strengthen later ticks, since tick multiplies by count. The earlier effect keeps
    // its nextTickAt, so its rhythm is not disturbed.
    if (earlier->count < element(Element::duplicate)) earlier->count += 1;
    earlier->setRemainTickTimeWithChild(tickEnd);
    return true;
}

// Lasting.

bool ExSkillEffect::update() {
    if (!running_) return false;
    // An effect whose caster is gone is marked here and ended by the same update, so the steps
    // below may rely on a caster.
    if (!caster) reserveDelete();
    switch (cp.rank.type) {
        case SkillEffectType::duration:
        case SkillEffectType::passive: return updateDuration();
        case SkillEffectType::tick: return updateTicks();
        default: return !deleteReserved;
    }
}

bool ExSkillEffect::updateDuration() {
    // Passives do not expire with time; they last until they are marked for deletion.
    const bool expired = !isPassive() && endTime != unlimited && endTime <= now();
    if (expired || deleteReserved) {
        endDurationEffect(appliedValue_, false);
        reserveDelete();
        return false;
    }
    // While the caster is dead the effect stays in force, but its auras rest.
    if (caster->isDead()) return true;

    if (aimsAt(Stat::skillAura)) setReserveChildSkill(ChildCondition::skillAura);
    if (aimsAt(Stat::aura) && nextTickAt <= now()) {
        // Added to the planned time, not to the present, so a late update does not shift the
        // rhythm.
        nextTickAt += element(Element::tickTime);
        fireChildren(ChildCondition::aura);
    }
    return true;
}

bool ExSkillEffect::updateTicks() {
    if (!deleteReserved) {
        const bool over = !(now() < tickEnd);
        // The last tick may lie a rounding error past the end: with tickEnd at 2.0 and nextTickAt
        // at 2.0004, an update at 2.0001 still takes it.
        const bool due = now() >= nextTickAt || (over && nextTickAt <= tickEnd + tickRounding);
        if ((!due || tick()) && !over) return true;
    }
    stopResource(ChildCondition::duration, target);
    reserveDelete();
    return false;
}

bool ExSkillEffect::tick() {
    // Each tick starts again from the stored hit, so one critical or resisted tick does not colour
    // the next.
    HitResult result = hitResult;
    float amount = 0;
    calcValue(amount, result, true);
    // The interval is worked out anew for every tick, so a change of haste alters the spacing
    // while tickEnd stays put.
    nextTickAt += tickInterval();
    if (!applyInstantEffect(amount * count, result, true)) return false;

    // Only a hostile critical is announced; every other tick is, whatever kind of effect it is.
    if (result == HitResult::tickCritical) {
        react(ObjectCondition::tickCritical, ObjectCondition::meTickCritical, ChildCondition::tickCritical);
    } else if (result == HitResult::tickResisted) {
        announce(ObjectCondition::tickResist, ObjectCondition::meTickResist);
        fireChildren(ChildCondition::tickResist);
    } else {
        announce(ObjectCondition::tick, ObjectCondition::meTick);
        fireChildren(ChildCondition::tick);
    }
    return true;
}

// Ending.

void ExSkillEffect::end() {
    // The flag is cleared before anything fires, so a call that comes back here through the end
    // children does nothing. An effect that did not get running fires no end children.
    if (!std::exchange(running_, false)) return;
    if (isSustained()) skill->ownEffects.remove(this);
    fireChildren(ChildCondition::end);
}

void ExSkillEffect::finishNow() {
    // Keeps a later begin from starting the effect. If it is running, the mark makes update undo
    // it in the usual way before end fires; if not, both calls do nothing.
    begun = true;
    reserveDelete();
    update();
    end();
}

// Only marks this effect and, in turn, its listed children. What they applied is undone when each
// is next updated.
void ExSkillEffect::reserveDelete() {
    deleteReserved = true;
    for (ExSkillEffect* child : children.snapshot()) child->reserveDelete();
}

// Gives up the links that other objects rely on: children and parent forget this effect, and the
// caster's liveChildren goes down by one.
void ExSkillEffect::referenceRelease() {
    parentChildProcessBeforeDelete();
    changeCaster(nullptr);
}

void ExSkillEffect::changeCaster(GameObject* newCaster) {
    // The old caster is released before the new one is counted, so passing the same caster leaves
    // his count unchanged. Null is allowed and leaves the effect without a caster.
    if (caster) --caster->liveChildren;
    caster = newCaster;
    if (caster) ++caster->liveChildren;
}

}  // namespace dusk
