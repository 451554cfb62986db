// The phase machine of ExBaseSkill: one step for each state of a use.
#include "engine/core/Saturate.h"
#include "world/World.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

/// Far more than any real use needs. What is left of a skill with absurd times waits for the next update.
constexpr int maxStepsPerUpdate = 1000;

float now() {
    return World::get()->gameTime;
}

/// Whether a phase of that length, ending then, has nothing left to wait for.
bool isDue(float length, float end) {
    // A phase of zero length is over even if its end lies ahead. With a length of 2 and an end of
    // 12 it is over from 12 on, the end included.
    return length == 0 || !(now() < end);
}

void clearCharge(GameObject& user) {
    user.setStat(Stat::chargePoint, 0);
    user.setStat(Stat::chargePointConsume, 0);
}

}  // namespace

// Enters a state with its side effects and tells whether that phase is already over, which `goTo`
// turns into another step in the same update. `endUse` and `coolDownIfBlocked` ignore the answer.
bool ExBaseSkill::setSkillState(ExSkillState::State newState) {
    state = newState;
    switch (newState) {
        case ExSkillState::ready: stopResource(ChildSkillCondition::channeling); return true;
        case ExSkillState::cooldown:
            stopResource(ChildSkillCondition::channeling);
            return times.coolEnd != never && isDue(elementCache.coolTime, times.coolEnd);
        case ExSkillState::casting:
            if (isDue(elementCache.castingTime, times.castEnd)) return true;
            if (triggered) user->setStat(Stat::backwardStepState, 0);
            clearCharge(*user);
            return false;
        case ExSkillState::channeling:
            playResource(ChildSkillCondition::channeling);
            if (isDue(elementCache.channelingStartTime, times.nextTickAt)) return true;
            if (triggered) user->setStat(Stat::backwardStepState, 0);
            return false;
        case ExSkillState::hit: return isDue(elementCache.hitTime, times.hitAt);
        case ExSkillState::finish:
            if (elementCache.chargePointTime != 0) user->setStat(Stat::chargePoint, 0);
            stopResource(ChildSkillCondition::channeling);
            return isDue(elementCache.finishTime, times.finishEnd);
        case ExSkillState::recover: return isDue(elementCache.recoverTime, times.recoverEnd);
        case ExSkillState::delay: return isDue(elementCache.delayTime, times.delayEnd);
        case ExSkillState::parked: return true;
    }
    return false;
}

// Runs steps until one waits or the use ends, so short phases can pass within one update. Returns
// true while the use goes on and false once it is over; a use whose user is gone ends at once.
bool ExBaseSkill::update() {
    firstTarget_ = targets.front();
    for (int i = 0; i < maxStepsPerUpdate; ++i) {
        const Step outcome = user ? runStep() : endUse();
        if (outcome != Step::again) return outcome == Step::wait;
    }
    return true;
}

ExBaseSkill::Step ExBaseSkill::runStep() {
    switch (state) {
        case ExSkillState::ready: return stepReady();
        case ExSkillState::cooldown: return stepCooldown();
        case ExSkillState::casting: return stepCasting();
        case ExSkillState::channeling:
        case ExSkillState::hit: return stepStrike();
        case ExSkillState::finish:
        case ExSkillState::recover:
        case ExSkillState::delay: return stepAftermath();
        case ExSkillState::parked: break;
    }
    return Step::wait;
}

ExBaseSkill::Step ExBaseSkill::goTo(ExSkillState::State next) {
    return setSkillState(next) ? Step::again : Step::wait;
}

ExBaseSkill::Step ExBaseSkill::endUse() {
    setSkillState(ExSkillState::ready);
    return Step::over;
}

// Starting a use.

ExBaseSkill::Step ExBaseSkill::stepReady() {
    // `scheduleUse` adds up the cached lengths, so the cache must be filled first.
    cacheElements();
    chargeShown = elementCache.castingTime <= 0;
    if (!chargeShown) user->playResource(ObjectCondition::spellCharge);
    scheduleUse();

    playResource(ChildSkillCondition::begin);
    user->useChildSkill(ChildSkillCondition::begin, this, user);
    // `moveToFreshTarget` collects the struck targets here, so each use starts with none.
    user->skillHitSet.clear();

    switch (rank.activeType) {
        case ActiveType::casting:
        case ActiveType::channeling:
        case ActiveType::concentration:
            if (userElement(SkillElement::aniNotReplay) > 0) {
                showImageChange(ChangeImageType::attack1, ChangeImageType::special1);
            }
            return goTo(ExSkillState::casting);
        case ActiveType::direct:
            showImageChange(ChangeImageType::attack1, ChangeImageType::special1);
            return goTo(ExSkillState::hit);
        default: return Step::wait;
    }
}

// Fixes the lengths for this use, so a later change of haste does not move phases under way. Only
// `charge` recomputes the tick count.
void ExBaseSkill::cacheElements() {
    // Haste shortens the ticks and adds more of them: at a factor of 1.25, four ticks of 1 become
    // five of 0.8, and the channel still takes 4.
    const float haste = hasteFactor(user, firstTarget_);
    const float coolTime = element(SkillElement::coolTime);
    const bool instant = element(SkillElement::noCasting) > 0;
    elementCache = {
        .coolTime = coolTime == never ? never : coolTime / (1 + user->stat(Stat::coolHaste)),
        // Haste shortens a cast even when the skill is `noHaste`.
        .castingTime = instant ? 0 : element(SkillElement::castingTime) / (1 + user->stat(Stat::haste)),
        .channelingTime = element(SkillElement::channelingTime) / haste,
        .channelingStartTime = element(SkillElement::channelingStartTime) / haste,
        .channelingCount = element(SkillElement::channelingCount) * haste,
        .hitTime = element(SkillElement::hitTime) / haste,
        .finishTime = element(SkillElement::finishTime) / haste,
        .recoverTime = element(SkillElement::recoverTime) / haste,
        .delayTime = element(SkillElement::delayTime) / haste,
        .tickDemandTime = element(SkillElement::tickDemandTime),
        .chargePointTime = element(SkillElement::chargePointTime),
        .chargeMaxPoint = element(SkillElement::chargeMaxPoint),
    };
}

// Plans the use from `startTime`, not from now, so a step that runs late does not shift the plan.
// A start at 10 with cast 2, hit 1 and finish 1 gives `castEnd` 12, `hitAt` 13 and, without
// channelling, `finishEnd` 14.
void ExBaseSkill::scheduleUse() {
    const ElementCache& cached = elementCache;
    times.castEnd = startTime + cached.castingTime;
    times.nextChargeAt = times.castEnd + cached.chargePointTime;
    times.nextTickAt = times.castEnd + cached.channelingStartTime;
    times.nextTickDemandAt = times.nextTickAt + cached.tickDemandTime;
    times.hitAt = times.castEnd + cached.hitTime;
    scheduleFinish(times.hitAt + cached.finishTime + channelLength());
    // The cooldown runs alongside the channelling.
    const float spentAt = times.hitAt + cached.finishTime + cached.recoverTime + cached.delayTime;
    // With recover 1, delay 1 and cooldown 5 added to that example, this is 21.
    times.coolEnd = cached.coolTime == never ? never : spentAt + cached.coolTime;
    times.tickCount = 0;
}

// Moves recover and delay along with the finish, and leaves `coolEnd` as it was.
void ExBaseSkill::scheduleFinish(float finishEnd) {
    times.finishEnd = finishEnd;
    times.recoverEnd = finishEnd + elementCache.recoverTime;
    times.delayEnd = times.recoverEnd + elementCache.delayTime;
}

float ExBaseSkill::channelLength() const {
    return elementCache.channelingStartTime + elementCache.channelingTime * elementCache.channelingCount;
}

void ExBaseSkill::showImageChange(ChangeImageType::Type first, ChangeImageType::Type last) {
    // A range test, so it depends on the order of the `ChangeImageType` values.
    if (rank.changeImage >= first && rank.changeImage <= last) {
        user->sendObserverMessage(ObjectObserver::image, rank.changeImage);
    }
}

ExBaseSkill::Step ExBaseSkill::stepCooldown() {
    if (times.coolEnd == never || now() < times.coolEnd) return Step::wait;
    if (targets.empty()) return endUse();

    float nextStart = times.coolEnd;
    if (rank.activeType == ActiveType::channeling) {
        // A channelled skill starts again from its last planned tick if the cooldown had ended by
        // then, otherwise from now. Others start from the end of the cooldown, so the lateness of
        // an update does not add up.
        nextStart = times.coolEnd > times.nextTickAt ? now() : times.nextTickAt;
    }
    // A use that takes no time at all repeats once a step, not for ever.
    if (!(nextStart > startTime)) {
        if (now() <= startTime) return Step::wait;
        nextStart = now();
    }
    setSkillState(ExSkillState::ready);
    startTime = nextStart;
    if (isChild) resetTarget();
    return Step::again;
}

// Casting.

ExBaseSkill::Step ExBaseSkill::stepCasting() {
    // Losing the targets ends the cast, except that a blocked cast with a cooldown goes into
    // cooldown instead.
    if (takeLostTargets() || !checkTargets(true)) return coolDownIfBlocked() ? Step::wait : endUse();
    if (now() < times.castEnd) return Step::wait;

    if (!chargeShown) {
        chargeShown = true;
        user->playResource(ObjectCondition::spellChargeComplete);
        clearCharge(*user);
    }
    charge();
    const bool held = element(SkillElement::releaseShoot) != 0 && !isButtonReleased();
    return held ? Step::wait : releaseCast();
}

// Adds at most one point per call, none before `nextChargeAt` and none at the maximum. The next is
// counted from now, so a long gap between updates brings no extra points.
void ExBaseSkill::charge() {
    ElementCache& cached = elementCache;
    const float points = user->stat(Stat::chargePoint);
    if (cached.chargePointTime == 0 || now() < times.nextChargeAt || points >= cached.chargeMaxPoint) return;

    times.nextChargeAt = now() + cached.chargePointTime;
    user->setStat(Stat::chargePoint, points + 1);
    user->setStat(Stat::chargePointConsume, user->stat(Stat::chargePointConsume) + 1);
    user->playResource(ObjectCondition::spellChargeComplete);

    // The number of ticks may be an expression of the charge.
    cached.channelingCount = element(SkillElement::channelingCount) * hasteFactor(user, firstTarget_);
    scheduleFinish(startTime + cached.castingTime + cached.hitTime + cached.finishTime + channelLength());
}

// Plans everything after the cast anew from the moment of release, since holding the button or a
// late update puts that after the planned `castEnd`. The cooldown is planned from `delayEnd`,
// without the channel length.
ExBaseSkill::Step ExBaseSkill::releaseCast() {
    times.castEnd = now();
    times.nextTickAt = now() + elementCache.channelingStartTime;
    times.nextTickDemandAt = times.nextTickAt + elementCache.tickDemandTime;
    times.hitAt = now() + elementCache.hitTime;
    scheduleFinish(times.hitAt + elementCache.finishTime);
    if (elementCache.coolTime != never) times.coolEnd = times.delayEnd + elementCache.coolTime;

    if (rank.activeType == ActiveType::channeling || isConcentration()) return goTo(ExSkillState::channeling);
    showImageChange(ChangeImageType::directed, ChangeImageType::roar);
    return goTo(ExSkillState::hit);
}

bool ExBaseSkill::isButtonReleased() const {
    // False for everybody but a hero, so `releaseEnd` cuts short only a hero's use.
    return user->isHero() && World::get()->pressedSkill != this;
}

// Channelling and hitting.

ExBaseSkill::Step ExBaseSkill::stepStrike() {
    if (takeLostTargets()) return abortStrike(false);
    if (!checkTargets(true)) return abortStrike(true);

    const bool channeling = state == ExSkillState::channeling;
    const bool sustaining = isConcentration() && channeling && times.tickCount > 0 && isSingle();
    // Tested before the wait for the next tick, so release and upkeep take effect between ticks
    // too. Upkeep is asked only of a concentration that has struck at least once.
    if ((sustaining && !payUpkeep()) || (element(SkillElement::releaseEnd) == 1 && isButtonReleased())) {
        user->resetTargetActivateSkillpList(false, false);
        return finishEarly();
    }
    if (sustaining && ownEffects.empty() && summons.empty()) {
        releaseTargetsIfSpent();
        return finishEarly();
    }

    if (now() < (channeling ? times.nextTickAt : times.hitAt)) return Step::wait;
    if (channeling && times.tickCount > 0 && rank.channelingNoDuplicate && !moveToFreshTarget()) {
        finishEarly();
        return Step::wait;
    }
    // Tested before the hit, while `afterHit` tests channelling after it. With a count of 5,
    // concentration strikes at `tickCount` 0 to 3 and ends on the fifth tick, whereas channelling
    // strikes five times.
    if (isConcentration() && toInt(elementCache.channelingCount) <= toInt(times.tickCount + 1)) {
        releaseTargetsIfSpent();
        return finishEarly();
    }

    // The price is checked and paid for each tick, and before the hit. A user who cannot pay ends
    // the use without a finish phase.
    if (!user->canUseSkillForDemandStuff(this)) {
        releaseTargets();
        return endUse();
    }
    user->consumeDemandStuff(this);

    refreshTargets();
    ambush();
    deliverHit();
    if (times.criticalCount > 0) times.criticalCount -= 1;
    countModifierUses();
    return afterHit();
}

// True also when nothing is due. The due time moves by one interval rather than to now, so after a
// long gap the missed payments are still taken, one per call.
bool ExBaseSkill::payUpkeep() {
    if (elementCache.tickDemandTime <= 0 || now() < times.nextTickDemandAt || ownEffects.empty()) return true;
    times.nextTickDemandAt += elementCache.tickDemandTime;
    return user->consumeTickDemandMana(this);
}

bool ExBaseSkill::moveToFreshTarget() {
    // The struck target joins the set before the search, or it could be found again.
    user->skillHitSet.push_back(firstTarget_);
    World::get()->searchSkillTarget(user, user, this, targets, false, &user->skillHitSet, false, false);
    user->targets = targets;
    // Several ticks may fall into one update, and each must strike somebody new.
    firstTarget_ = targets.front();
    return checkTargets(true);
}

ExBaseSkill::Step ExBaseSkill::afterHit() {
    switch (rank.activeType) {
        case ActiveType::direct:
        case ActiveType::casting:
            releaseTargetsIfSpent();
            occupyUser();
            playResource(ChildSkillCondition::finish);
            user->useChildSkill(ChildSkillCondition::finish, this, user);
            return goTo(ExSkillState::finish);
        case ActiveType::channeling:
            if (times.tickCount == 0) playResource(ChildSkillCondition::finish);
            playResource(ChildSkillCondition::eachChanneling);
            user->useChildSkill(ChildSkillCondition::eachChanneling, this, user);
            if (toInt(elementCache.channelingCount) <= toInt(times.tickCount + 1)) {
                releaseTargetsIfSpent();
                const Step next = finishEarly();
                // After `finishEarly`, because it reads the `delayEnd` planned there.
                occupyUser();
                return next;
            }
            [[fallthrough]];
        case ActiveType::concentration:
            times.tickCount += 1;
            // Moves on from the planned tick, so none is skipped: with a tick due at 10, an
            // interval of 0.2 and a time of 10.5, the ticks of 10, 10.2 and 10.4 strike in one
            // update.
            times.nextTickAt += elementCache.channelingTime;
            return times.nextTickAt <= now() ? Step::again : Step::wait;
        default: return Step::wait;
    }
}

void ExBaseSkill::occupyUser() {
    if (!triggered) user->restUntil(times.delayEnd);
}

// Chooses how a strike without valid targets stops: cooldown if the cast was blocked, an immediate
// end if the hit was pending, and the finish phase for a channel.
ExBaseSkill::Step ExBaseSkill::abortStrike(bool targetsFailed) {
    if (coolDownIfBlocked()) return Step::wait;
    if (state == ExSkillState::hit) return endUse();
    if (targetsFailed) castBlocked = false;
    finishEarly();
    return Step::wait;
}

// Clears the flag, so one block leads to one cooldown. With no cooldown time it does nothing and
// leaves the flag set.
bool ExBaseSkill::coolDownIfBlocked() {
    if (!castBlocked || elementCache.coolTime <= 0) return false;
    castBlocked = false;
    setSkillState(ExSkillState::cooldown);
    return true;
}

// Plans finish, recover and delay anew from now; the end of the cooldown stays as planned.
ExBaseSkill::Step ExBaseSkill::finishEarly() {
    scheduleFinish(now() + elementCache.finishTime);
    return goTo(ExSkillState::finish);
}

// After the hit.

ExBaseSkill::Step ExBaseSkill::stepAftermath() {
    // Called for its side effect of releasing targets that no longer qualify; the phases after the
    // hit go on regardless.
    if (!targets.empty()) checkTargets(false);

    if (state == ExSkillState::finish) {
        if (rank.rangeType == Range::penetration) penetrateNewcomers();
        return now() < times.finishEnd ? Step::wait : goTo(ExSkillState::recover);
    }
    if (state == ExSkillState::recover) return now() < times.recoverEnd ? Step::wait : goTo(ExSkillState::delay);
    if (now() < times.delayEnd) return Step::wait;

    playResource(ChildSkillCondition::end);
    user->useChildSkill(ChildSkillCondition::end, this, user);
    // `runStep` does nothing in `parked`, so a skill with a linked cooldown stays there until its
    // state is set from elsewhere.
    return goTo(userElement(SkillElement::linkedCooltime) > 0 ? ExSkillState::parked : ExSkillState::cooldown);
}

// Keeping and letting go of targets.

bool ExBaseSkill::takeLostTargets() {
    // Reading the flag clears it, so a reset is reported once.
    const bool lost = targetsReset || (isSingle() && targets.empty());
    targetsReset = false;
    return lost;
}

bool ExBaseSkill::checkTargets(bool slack) {
    if (!isSingle()) return true;
    if (user->canUseSkillForTargetRange(this, targets, slack) && user->checkSkillAllTarget(this, targets)) return true;
    releaseTargets();
    return false;
}

void ExBaseSkill::releaseTargets() {
    if (!triggered) user->resetTargetActivateSkillpList(false, false);
}

void ExBaseSkill::releaseTargetsIfSpent() {
    // Only a monster's plain attack keeps its targets, and so repeats by itself.
    const float coolTime = elementCache.coolTime;
    // All of these must fail for the targets to stay: a cooldown of 0.5, say, is enough to ask for
    // their release.
    if (user->isHero() || coolTime == never || coolTime > 0 || rank.searchReset == TargetSearch::reset) {
        releaseTargets();
    }
}

}  // namespace dusk
