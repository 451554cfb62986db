// Whether a skill may be used on an object, and from here.

#include <algorithm>

#include "engine/core/Saturate.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/effects/ExSkillEffect.h"
#include "world/objects/SkillReading.h"

namespace dusk {

namespace {

/// How far above itself an object can still rush at a flyer.
constexpr float highestRush = 12;
/// How far a target may get out of range while a skill is already under way.
constexpr float rangeSlack = 100;
/// The team of an object that takes everyone for a foe.
constexpr float noTeam = 999999;

bool heroIsExposed() {
    const GameObject* hero = World::get()->hero;
    return hero && hero->isAlive() && !hero->hasAny({Stat::hide, Stat::sleep, Stat::freeze});
}

// `buildingOnly` is strict, while `heroOnly` and `normalOnly` bind only as long as the hero is
// exposed. With the hero hidden, asleep, frozen, dead or absent, a `heroOnly` skill accepts other
// types too.
bool suitsNpc(const GameObject& user, const ExBaseSkill& skill, const GameObject& target) {
    const GameObjectType::Type type = target.apparentType();
    const auto demands = [&](SkillElement::Type element) { return elementOf(skill, element, user, &target) > 0; };

    if (type != GameObjectType::building &&
        (user.aiType() == AIType::buildingOnly || demands(SkillElement::buildingOnly))) {
        return false;
    }
    if (type != GameObjectType::hero && (user.aiType() == AIType::heroOnly || demands(SkillElement::heroOnly))) {
        return !heroIsExposed();
    }
    const bool normal = type == GameObjectType::normal || type == GameObjectType::normalNotCnt;
    return normal || !demands(SkillElement::normalOnly) || !heroIsExposed();
}

bool isInRequiredState(const BaseSkillRank& rank, const GameObject& target) {
    // A required state replaces the test for life, so a skill that requires `dead` can take a dead
    // target.
    return rank.requiredState != GameObjectState::none ? target.inState(rank.requiredState) : target.isAlive();
}

// Only a flying target can be refused. The rush limit looks at the skill's first effect and counts
// from the user's own flying height: from 0, a target at 12 is reached and one at 13 is not, while
// a target below the user passes.
bool isWithinHeight(const GameObject& user, const ExBaseSkill& skill, const GameObject& target) {
    if (!target.has(Stat::fly)) return true;
    if (user.isProjectile() && user.has(Stat::groundType)) return false;

    const CpSkillEffect* effect = firstEffect(skill);
    const bool rushes = effect && effect->rank.aimsAt(Stat::rushTarget);
    return !rushes || target.stat(Stat::fly) - user.stat(Stat::fly) <= highestRush;
}

// A concentration skill that is already channeling keeps a target that has slipped out of notice;
// until then the target must be noticed.
bool isNoticed(const GameObject& user, const ExBaseSkill& skill, const GameObject& target) {
    return user.canNotice(target) ||
           (skill.rank.activeType == ActiveType::concentration && skill.state == ExSkillState::channeling);
}

bool isOnWantedSide(const GameObject& user, int wanted, const GameObject& target, const GameObject* center) {
    // The first match decides: the user counts by `me` alone and the center by `target` alone,
    // whatever their teams.
    if (&target == &user) return wanted & TargetType::me;
    if (&target == center) return wanted & TargetType::target;

    // A projectile takes its frenzy from its caster but its team from itself. In frenzy `noTeam`
    // stands in for the team, so others count as enemies even on the same side, except the user's
    // caster.
    const GameObject& mind = user.isProjectile() && user.caster ? *user.caster : user;
    const float ownTeam = mind.isFrenzied() ? noTeam : user.stat(Stat::team);
    const float team =
        target.getStatValue(Stat::team, wanted & TargetType::origin ? ValuesType::base : ValuesType::total);
    const bool friendly = &target == user.caster || team == ownTeam;
    return wanted & (friendly ? TargetType::friendlyNotMe : TargetType::enemyNotTarget);
}

bool carriesRequiredEffect(const GameObject& user, const BaseSkillRank& rank, const GameObject& target) {
    if (!rank.requiredEffect) return true;
    std::vector<ExSkillEffect*> instances;
    target.getCondExSkillEffectVector(instances, user.caster ? user.caster.get() : &user, rank.requiredEffect, nullptr);
    return !instances.empty();
}

// Both ends are inclusive: with `lifeRateAbove` 0.2 and `lifeRateBelow` 0.5, a rate of 0.5 passes
// and 0.51 fails. Life and mana must both fit.
bool isInWindows(const BaseSkillRank& rank, const GameObject& target) {
    const float life = target.stat(Stat::lifeRate);
    const float mana = target.stat(Stat::manaRate);
    return life >= rank.lifeRateAbove && life <= rank.lifeRateBelow && mana >= rank.manaRateAbove &&
           mana <= rank.manaRateBelow;
}

bool isListedPrototype(const BaseSkillRank& rank, const GameObject& target) {
    const auto lists = [&target](const auto& prototypes) {
        return std::find(prototypes.begin(), prototypes.end(), target.prototype) != prototypes.end();
    };
    // An empty `onlyObjects` lets every prototype in; an entry in `exceptObjects` shuts one out
    // even if `onlyObjects` names it.
    return (rank.onlyObjects.empty() || lists(rank.onlyObjects)) && !lists(rank.exceptObjects);
}

// The skill must ask for the check, its first effect must count as a once effect, and the target
// must have that effect already. If one of these fails, the skill may be used again.
bool alreadyCarriesOnceEffect(const GameObject& user, const ExBaseSkill& skill, const GameObject& target) {
    if (elementOf(skill, SkillElement::onceEffectCheck, user, &target) <= 0) return false;
    const CpSkillEffect* effect = firstEffect(skill);
    return effect && effect->rank.getElementValue(Element::onceEffect, &user, &user, &target) > 0 &&
           target.getCondOnceExSkillEffect(effect->skillEffect, nullptr);
}

}  // namespace

bool GameObject::checkSkillTarget(const ExBaseSkill* skill, const GameObject* target, const GameObject* center,
                                  bool /*searching*/, bool npcRules) const {
    const BaseSkillRank& rank = skill->rank;
    return isOnWantedSide(*this, rank.targetType, *target, center) && isInRequiredState(rank, *target) &&
           (!npcRules || suitsNpc(*this, *skill, *target)) && isWithinHeight(*this, *skill, *target) &&
           isNoticed(*this, *skill, *target) && carriesRequiredEffect(*this, rank, *target) &&
           isInWindows(rank, *target) && (!rank.dispel || target->getDispelEffectCount() > 0) &&
           isListedPrototype(rank, *target) && !alreadyCarriesOnceEffect(*this, *skill, *target);
}

// Filters the caller's list in place, with the NPC rules on whoever the user is. No center is
// passed, so a target other than the user is judged by its side. A skill that is not single leaves
// the list untouched.
bool GameObject::checkSkillAllTarget(const ExBaseSkill* skill, ObjectList& list) const {
    if (!skill->isSingle()) return true;
    list.removeIf([&](const GameObject* target) { return !checkSkillTarget(skill, target, nullptr, false, true); });
    return !list.empty();
}

// The filter must run first, because the range check measures to the front of what is left. A
// failure at any point also drops the targets.
bool GameObject::checkSkillTargetCond(const ExBaseSkill* skill) {
    if (checkSkillAllTarget(skill, targets) && canUseSkillForTargetRange(skill, targets, false) &&
        !isSilenced(*skill, *this) && canUseSkillForDemandStuff(skill)) {
        return true;
    }
    resetTargetActivateSkillpList(false, false);
    return false;
}

bool GameObject::canUseSkillForTargetRange(const ExBaseSkill* skill, const ObjectList& list, bool slack) {
    if (!skill->isSingle()) return true;
    GameObject* target = list.front();
    if (!target) return false;
    const auto element = [&](SkillElement::Type name) { return elementOf(*skill, name, *this, target); };

    const int needed =
        skill->rank.rangeType == Range::singleRange ? toInt(element(SkillElement::needSingleRangeNum)) : 0;
    // The target counts too: a need of 3 means two others besides it. Needs of 0 and 1 skip the
    // search.
    if (needed >= 2) {
        ObjectList crowd;
        crowd.push_back(target);
        World::get()->searchSkillTarget(this, target, skill, crowd, false, nullptr, false, true);
        if (std::ssize(crowd.snapshot()) < needed) return false;
    }

    const float allowance = slack ? rangeSlack : 0;
    const float reach = element(SkillElement::range) * field::rangeUnit * (1 + stat(Stat::rangeModSingle));
    const float distance = getDistance(target);
    // Measured from edge to edge: at distance 130, with sizes 10 and 20 and a reach of 100, the
    // excess is 0 and the target is in range. With slack an excess of up to 100 still passes.
    if (distance - stat(Stat::size) - target->stat(Stat::size) - reach > allowance) return false;
    return distance - element(SkillElement::minRange) >= -allowance;
}

}  // namespace dusk
