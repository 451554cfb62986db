// What a skill is and holds. Its timing is in SkillPhases.cpp, and what it does on a hit in SkillHit.cpp.
#include "world/skills/ExBaseSkill.h"

#include <utility>

#include "world/World.h"
#include "world/effects/ExSkillEffect.h"

namespace dusk {

ExBaseSkill::ExBaseSkill(GameObject* owner, const BaseSkill* baseSkill, float selectChance, int rankNo)
    : baseSkill(baseSkill), rankNo(rankNo), selectChance(selectChance), owner_(owner) {
    // `linkEffects` walks `rank.effects`, so the rank must be copied first.
    copyRank();
    linkEffects();
}

void ExBaseSkill::copyRank() {
    // With 3 ranks, number 3 takes index 2, while 0 or 4 gives the empty rank.
    const bool exists = rankNo >= 1 && std::cmp_less_equal(rankNo, baseSkill->ranks.size());
    rank = exists ? baseSkill->ranks[rankNo - 1] : BaseSkillRank();
}

void ExBaseSkill::linkEffects() {
    for (const SkillEffect* effect : rank.effects) makeCpEffectAndLink(owner_, getSkillEffectRank(effect));
}

void ExBaseSkill::makeCpEffectAndLink(GameObject* effectOwner, const SkillEffectRank* effectRank) {
    effectOwner->addCpEffect(effectRank);
    // Looked up by its definition after adding, so the link points at the copy the owner holds.
    cpEffects.push_back(effectOwner->findCpEffect(effectRank->owner));
}

void ExBaseSkill::linkChildSkills() {
    // Emptied first, since `setRank` calls this again and the old children would otherwise stay
    // beside the new ones.
    childSkills = {};
    rank.childSkills.forEach([this](ChildSkillCondition::Type condition, const ChildSkill& entry) {
        if (!entry.isSkill()) return;
        const ExChildSkill child = ExChildSkill::resolve(*owner_, entry);
        if (child.isResolved()) childSkills[condition].push_back(child);
    });
}

// Starting from a fresh copy keeps modifiers from piling up: one that adds 5 to a value of 10
// gives 15 after every rebuild, not 20 after the second.
void ExBaseSkill::rebuildRank() {
    copyRank();
    for (ExSkillEffect* modifier : modifierEffects.snapshot()) modifier->modifySkillRank(rank);
}

// The old effects go first, while `rank` and `rankNo` still name them; once the number has
// changed, `getSkillEffectRank` would look up other ranks.
void ExBaseSkill::setRank(int newRankNo) {
    for (const SkillEffect* effect : rank.effects) owner_->removeCpEffect(getSkillEffectRank(effect));
    cpEffects.clear();

    rankNo = newRankNo;
    rebuildRank();
    linkEffects();
    linkChildSkills();
}

const SkillEffectRank* ExBaseSkill::getSkillEffectRank(const SkillEffect* effect) const {
    const bool exists = rankNo >= 1 && std::cmp_less_equal(rankNo, effect->ranks.size());
    // Index 0 is the fallback, so an effect needs at least one rank.
    return &effect->ranks[exists ? rankNo - 1 : 0];
}

bool ExBaseSkill::isSingle() const {
    return rank.rangeType == Range::single || rank.rangeType == Range::singleRange;
}

bool ExBaseSkill::isConcentration() const {
    return rank.activeType == ActiveType::concentration;
}

float ExBaseSkill::hasteFactor(const GameObject* object, const GameObject* target) const {
    if (rank.getSkillElementValue(SkillElement::noHaste, object, object, target) > 0) return 1;
    // A haste of 0.25 gives 1.25, which turns a time of 10 into 8.
    return 1 + object->stat(Stat::haste);
}

float ExBaseSkill::element(SkillElement::Type which) const {
    return rank.getSkillElementValue(which, user, user, firstTarget_);
}

float ExBaseSkill::userElement(SkillElement::Type which) const {
    return rank.getSkillElementValue(which, user, user, user);
}

bool ExBaseSkill::canSelectNPCSkill() const {
    switch (state) {
        case ExSkillState::ready: return true;
        // The cooldown must run out no later than the phase itself: with `recoverEnd` 12, a
        // `coolEnd` of 11 passes and 13 does not.
        case ExSkillState::recover: return times.coolEnd != never && times.recoverEnd >= times.coolEnd;
        case ExSkillState::delay: return times.coolEnd != never && times.delayEnd >= times.coolEnd;
        default: return false;
    }
}

void ExBaseSkill::begin(GameObject* newUser, const ObjectList& newTargets) {
    user = newUser;
    targets = newTargets;
    targetsReset = false;
    castBlocked = false;
    startTime = World::get()->gameTime;
    times = {};
    state = ExSkillState::ready;
}

void ExBaseSkill::resetTarget() {
    targetsReset = true;
    targets.clear();
    stopResource(ChildSkillCondition::channeling);
    if (user && !isChild) user->setStat(Stat::chargePoint, 0);

    // Both lists are emptied before they are walked, so a call that leads back into this skill
    // finds nothing to release a second time.
    for (ExSkillEffect* effect : std::exchange(ownEffects, {}).snapshot()) effect->reserveDelete();
    for (GameObject* summon : std::exchange(summons, {}).snapshot()) {
        if (summon->isAlive()) summon->setState(GameObjectState::dead);
    }
}

// Does not release `ownEffects` or `summons`; `resetTarget` does that.
void ExBaseSkill::resetSkillElement() {
    times = {};
    elementCache = {};
    user = nullptr;
    state = ExSkillState::ready;
    targets.clear();
}

void ExBaseSkill::startLinkedCooldown() {
    // Nobody updates a skill whose use is over, so it would never come off this cooldown.
    if (!nowActivate()) return;
    // The cool time is the one cached for the current use, but it counts from now, not from
    // `startTime`.
    if (elementCache.coolTime != never) times.coolEnd = World::get()->gameTime + elementCache.coolTime;
    setSkillState(ExSkillState::cooldown);
}

void ExBaseSkill::playResource(ChildSkillCondition::Type condition) {
    if (!user) return;
    World& world = *World::get();
    for (const std::string& sound : rank.sounds[condition]) world.pushSound(sound);
    // Channeling images loop until `stopResource` ends them; sounds are pushed once and are not
    // stopped there.
    const bool loop = condition == ChildSkillCondition::channeling;
    for (const std::string& image : rank.images[condition]) {
        world.pushImage({ImageProcess::Kind::play, image, loop, user, this});
    }
}

void ExBaseSkill::stopResource(ChildSkillCondition::Type condition) {
    if (!user) return;
    for (const std::string& image : rank.images[condition]) {
        World::get()->pushImage({ImageProcess::Kind::stop, image, false, user, this});
    }
}

}  // namespace dusk
