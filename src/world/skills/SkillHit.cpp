// What ExBaseSkill does at the moment of a hit: it puts its effects on the targets, or shoots at them.
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "world/World.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"
#include "world/skills/SpectacleShot.h"

namespace dusk {
namespace {

constexpr float halfTurn = 3.141592f;

/// A `position` skill with three targets shoots a fan, its outer shots this far from straight ahead.
constexpr float fanShots = 3;
// Fifteen degrees in radians, so the two outer shots are thirty degrees apart.
constexpr float fanAngle = std::numbers::pi_v<float> / 12;

/// A fraction is the chance of one more.
int rollShotCount(float shots) {
    const int whole = toInt(shots);
    const float fraction = shots - static_cast<float>(whole);
    // A count of 2.3 gives 3 shots in about three rolls of ten and otherwise 2. Whole or negative
    // counts never roll.
    return fraction > 0 && fraction < 1 && random::unit() <= fraction ? whole + 1 : whole;
}

void dressAsSnowball(SkillEffectRank& rank) {
    rank.images.replace(ChildCondition::hit, {"snowHit.plist"});
    rank.sounds.replace(ChildCondition::hit, {"hero_poisonorb_impact.ogg"});
}

void scatter(GameObject& shot, std::size_t targetCount) {
    const float kind = shot.stat(Stat::spectacleShot);
    // A stat of exactly 1 takes the number of targets as the kind, so a single target gives kind
    // 1, which leaves the shot unscattered.
    if (kind > 0) modifySpectacleShot(&shot, kind == 1 ? static_cast<int>(targetCount) : toInt(kind));
}

}  // namespace

void ExBaseSkill::refreshTargets() {
    GameObject* center = user;
    switch (rank.rangeType) {
        // Without a first target there is no center, so the search is skipped and the target list
        // stays as it was.
        case Range::targetRange: center = firstTarget_; break;
        case Range::penetration: user->penetrationSet.clear(); break;
        case Range::myRange:
        case Range::singleRange:
        case Range::positionRange: break;
        // The other range types strike the targets picked earlier.
        default: return;
    }
    if (center) World::get()->searchSkillTarget(user, center, this, targets, false, nullptr, false, false);
}

void ExBaseSkill::ambush() {
    // A triggered use neither breaks the user's hiding nor earns the bonus.
    if (triggered || !user->has(Stat::hide) || element(SkillElement::nNotHideAttack) == 1) return;
    user->reserveDeleteEffectByStatAtt(Stat::hide, false);
    // Must come before `deliverHit`, which passes the count on to the effects; `stepStrike` takes
    // one off after the hit, so the bonus covers this hit alone.
    times.criticalCount += 1;
}

void ExBaseSkill::deliverHit() {
    if (rank.projectile) return shoot();

    // A snapshot keeps the loop steady if an effect changes the target list.
    for (GameObject* target : targets.snapshot()) {
        skillEffectActivate(user, target, times.criticalCount);
        // Remembered so that `penetrateNewcomers` does not strike the same target again during the
        // finish phase.
        if (rank.rangeType == Range::penetration) user->penetrationSet.push_back(target);
    }
    if (rank.rangeType == Range::position) {
        const bool backward = element(SkillElement::range) < 0;
        // Zero for the player's side going forward or the other side going backward, a half turn
        // for the two remaining cases; a negative range means backward.
        user->rushAngle = user->onPlayerTeam() != backward ? 0 : halfTurn;
        user->rushSource = nullptr;
        skillEffectActivate(user, user, times.criticalCount);
    }
}

// Runs on each step of the finish phase and adds whom it strikes to the set handed to the search,
// so a target that comes in late is struck once.
void ExBaseSkill::penetrateNewcomers() {
    ObjectList found;
    World::get()->searchSkillTarget(user, user, this, found, false, &user->penetrationSet, false, false);
    for (GameObject* target : found.snapshot()) {
        skillEffectActivate(user, target, times.criticalCount);
        user->penetrationSet.push_back(target);
    }
}

void ExBaseSkill::skillEffectActivate(GameObject* caster, GameObject* target, float criticalCount,
                                      GameObject* valueContext, GameObject* labelSource) {
    if (!caster || !target) return;
    const bool snowball = caster->isHero() && caster->has(Stat::useSnow) && baseSkill->name == "sDarkBolt";
    for (const CpSkillEffect* cp : cpEffects.snapshot()) {
        ExSkillEffect* effect = target->addEffect(caster, this, *cp, nullptr, criticalCount, valueContext, labelSource);
        if (effect && snowball) dressAsSnowball(effect->cp.rank);
    }
}

void ExBaseSkill::shoot() {
    const int shotCount = rollShotCount(element(SkillElement::concentratedShootNum));
    if (rank.rangeType == Range::projectilePosition) {
        for (int i = 0; i < shotCount; ++i) makeShot({posX, posY}, nullptr);
    } else if (rank.rangeType == Range::position) {
        // The rolled count plays no part here: `shootAhead` fires one shot, or three when
        // `targetNum` is 3.
        shootAhead();
    } else {
        shootAtTargets(shotCount);
    }
}

void ExBaseSkill::shootAhead() {
    const auto shootAt = [this](float angle) {
        GameObject& shot = makeShot(user->position(), nullptr, angle);
        // `stepStrike` lets a concentration go on while its own effects or these shots remain.
        if (isConcentration()) summons.push_back(&shot);
    };
    shootAt(0);
    if (element(SkillElement::targetNum) == fanShots) {
        shootAt(fanAngle);
        shootAt(-fanAngle);
    }
}

void ExBaseSkill::shootAtTargets(int shotsEach) {
    // The shots of a `targetRange` skill burst out of its first target.
    GameObject* const hub = rank.rangeType == Range::targetRange ? firstTarget_.get() : nullptr;
    const std::vector<GameObject*> aimedAt = targets.snapshot();
    for (GameObject* target : aimedAt) {
        // A dead target gets no shot but still counts in `aimedAt.size()`, which may set the
        // scatter.
        if (!target->isAlive()) continue;
        for (int i = 0; i < shotsEach; ++i) {
            GameObject& shot = makeShot(hub ? hub->position() : user->position(), target);
            if (hub) {
                shot.burstFrom = hub;
                shot.setStat(Stat::z, hub->stat(Stat::z));
            } else if (isConcentration()) {
                summons.push_back(&shot);
            }
            scatter(shot, aimedAt.size());
        }
    }
}

GameObject& ExBaseSkill::makeShot(const FieldPoint& from, GameObject* target, float angle) {
    return World::get()->createObject(user->level(), from.x, from.y, user->team(), 1, rank.projectile, user, target,
                                      this, angle);
}

void ExBaseSkill::countModifierUses() {
    for (ExSkillEffect* modifier : modifierEffects.snapshot()) {
        float& uses = modifier->activeCount;
        if (uses == ExSkillEffect::unlimited) continue;
        // A count that the table leaves at 0 becomes unlimited here.
        uses -= 1;
        // A count of 2 drops to 1 and stays; at the next hit it drops to 0 and the modifier goes.
        if (uses != ExSkillEffect::unlimited && uses <= 0) modifier->reserveDelete();
    }
}

}  // namespace dusk
