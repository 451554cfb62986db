// The hero's step: he does what the HUD has asked of him, or tells the player why not.

#include "data/text/GlobalString.h"
#include "world/World.h"
#include "world/objects/SkillReading.h"

namespace dusk {

namespace {

// A skill ties the hero to the spot when it takes time to cast or channel, unless `noCasting` or
// `moveCasting` lifts that.
bool needsStandingStill(const ExBaseSkill& skill, const GameObject& hero) {
    const auto element = [&](SkillElement::Type name) { return elementOf(skill, name, hero, hero.targets.front()); };
    const bool takesTime = element(SkillElement::channelingTime) > 0 || element(SkillElement::castingTime) > 0;
    return takesTime && element(SkillElement::noCasting) <= 0 && element(SkillElement::moveCasting) <= 0;
}

}  // namespace

void GameObject::actAsHero() {
    // Stale or released skills are dealt with before he moves, and `currentSkill` is tested again
    // at the end, after the movement.
    releaseHeroSkill();
    moving = padActive;
    if (padActive) {
        moveByDirection(padAngle, stepLength());
    } else {
        stand();
    }
    if (currentSkill) attemptHeroSkill(*currentSkill);
}

void GameObject::releaseHeroSkill() {
    // A skill with `releaseShoot` is let go once the player no longer presses it while it is still
    // casting.
    if (currentSkill && currentSkill->state == ExSkillState::casting && World::get()->pressedSkill != currentSkill &&
        elementOf(*currentSkill, SkillElement::releaseShoot, *this) == 1) {
        resetTargetActivateSkillpList(false, false);
    }
    // Targets chosen earlier may no longer suit the skill, in which case the attempt is given up.
    if (currentSkill && !targets.empty() && !checkSkillAllTarget(currentSkill, targets)) {
        resetTargetActivateSkillpList(false, false);
    }
}

void GameObject::attemptHeroSkill(ExBaseSkill& skill) {
    if (skill.state == ExSkillState::parked) {
        currentSkill = nullptr;
        return;
    }
    if (isSilenced(skill, *this)) return resetTargetActivateSkillpList(false, false);
    // While the skill is active or the global cooldown runs, the request is kept without a word
    // and tried again on the next step. Only a skill on its own cooldown is dropped with an alert.
    if (skill.nowActivate() || !checkGlobalCoolTime(&skill)) {
        if (skill.state != ExSkillState::cooldown) return;
        alert("g_alert_cool");
        currentSkill = nullptr;
        return;
    }
    if (!canUseSkillForDemandStuff(&skill)) return resetTargetActivateSkillpList(false, false);

    if (const char* refusal = aimHeroSkill(skill)) {
        // A refusal with `alertsArmed` off stays silent, but the flag is set again below, so the
        // next refusal is shown.
        if (alertsArmed) alert(refusal);
        resetTargetActivateSkillpList(false, false);
    } else {
        setGlobalCoolTime(&skill);
        useSkill(&skill, this, targets, false);
    }
    alertsArmed = true;
}

/// Finds the skill's targets. Answers the text id of the reason why it cannot be cast, or null when it can.
const char* GameObject::aimHeroSkill(const ExBaseSkill& skill) {
    // The order of the tests decides which reason the player reads. Moving comes first, before any
    // search for targets.
    if (padActive && needsStandingStill(skill, *this)) return "g_alert_needStop";
    // Targets already chosen are kept; the search only fills an empty list.
    if (targets.empty()) World::get()->searchSkillTarget(this, this, &skill, targets, true, nullptr, false, false);
    if (!heroTargetTest(&skill, targets)) return "g_alert_needTarget";
    if (!canUseSkillForTargetRange(&skill, targets, false)) return "g_alert_outOfRange";
    return nullptr;
}

bool GameObject::heroTargetTest(const ExBaseSkill* skill, const ObjectList& list) const {
    // A `myRange` skill may go off with nobody near if it is a `sureHit` or has a casting time. Of
    // the other skills, only those for a single target need one.
    if (skill->rank.rangeType == Range::myRange) {
        return !list.empty() || skill->rank.sureHit || elementOf(*skill, SkillElement::castingTime, *this) > 0;
    }
    return !skill->isSingle() || !list.empty();
}

void GameObject::alert(const char* textId) const {
    if (isHero()) World::get()->alertText = localized(textId);
}

}  // namespace dusk
