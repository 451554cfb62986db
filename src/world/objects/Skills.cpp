// The skills that an object has, and the ones that it is using.

#include <algorithm>

#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Random.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/effects/ExSkillEffect.h"
#include "world/objects/SkillReading.h"

namespace dusk {

namespace {

// Keeps an object's skills in two lists, its own and the children linked to them, and steers those
// in use. useSkill checks the trigger chain and the chance, startSkill begins the skill and lists
// it as running, and updateRunningSkills advances it until it reports its end. useChildSkill leads
// back into useSkill, so skills can set off one another until the chain admits no more. The
// remaining methods interrupt skills when the object moves, is blocked or is reset.
constexpr float alwaysConsidered = 100;

// The address stays valid while other entries come and go, as std::list does not move its
// elements; it ends with the entry itself.
ExBaseSkill* findIn(std::list<ExBaseSkill>& skills, const BaseSkill* definition) {
    for (ExBaseSkill& skill : skills) {
        if (skill.baseSkill == definition) return &skill;
    }
    return nullptr;
}

void applyPendingModifiers(GameObject& object, const BaseSkill* skill) {
    // Extracting takes the modifiers out of the map, so they are applied once and not again when
    // the skill is next added.
    const auto pending = object.pendingSkillModifiers.extract(skill);
    if (!pending) return;
    for (ExSkillEffect* modifier : pending.mapped().snapshot()) modifier->cpBaseSkillModify(true);
}

// One effect with a positive criticalProduct is enough.
bool canHitCritically(const ExBaseSkill& skill, const GameObject& user) {
    const std::vector<CpSkillEffect*> effects = skill.cpEffects.snapshot();
    return std::any_of(effects.begin(), effects.end(), [&user](const CpSkillEffect* effect) {
        return effect->rank.getElementValue(Element::criticalProduct, &user, &user, &user) > 0;
    });
}

}  // namespace

void GameObject::setBaseSkill() {
    // Other objects take all their listed skills at rank 1; the hero takes only spells in a slot,
    // a negative slot meaning that the spell is not equipped.
    if (!isHero()) {
        for (const auto& entry : skills) addBaseSkill(entry.skill, entry.probability, 1);
        return;
    }
    for (HeroSkill& spell : HeroSkill::heroSkillList) {
        if (spell.equippedSlot >= 0) equipSkill(spell, spell.equippedSlot);
    }
}

// Answers false, and changes nothing, for null or for a skill that the object already has.
bool GameObject::addBaseSkill(const BaseSkill* skill, float selectChance, int rankNo) {
    if (!skill || findBaseSkill(skill)) return false;

    baseSkills.emplace_back(this, skill, selectChance, rankNo).linkChildSkills();
    applyPendingModifiers(*this, skill);
    return true;
}

bool GameObject::addChildSkill(GameObject* skillOwner, const BaseSkill* skill) {
    if (!skill || findChildSkill(skill)) return false;

    ExBaseSkill& child = childSkills.emplace_back(skillOwner, skill, alwaysConsidered, 1);
    // The mark lets a child run on when resetTargetActivateSkillpList interrupts the others.
    child.isChild = true;
    child.linkChildSkills();
    applyPendingModifiers(*this, skill);
    return true;
}

void GameObject::removeBaseSkill(const BaseSkill* skill) {
    ExBaseSkill* instance = findBaseSkill(skill);
    if (!instance) return;

    // The skill may come back at another rank: its modifiers wait for it, and its effects are then copied afresh.
    for (ExSkillEffect* modifier : instance->modifierEffects.snapshot())
        pendingSkillModifiers[skill].push_back(modifier);
    // Must come before the entry is erased, since both the rank and the copied effects are reached
    // through it.
    for (const SkillEffect* effect : instance->rank.effects) removeCpEffect(instance->getSkillEffectRank(effect));
    // Compares addresses, so exactly this entry goes; `instance` must not be used afterwards.
    baseSkills.remove_if([instance](const ExBaseSkill& entry) { return &entry == instance; });
}

ExBaseSkill* GameObject::findBaseSkill(const BaseSkill* skill) {
    return findIn(baseSkills, skill);
}

ExBaseSkill* GameObject::findChildSkill(const BaseSkill* skill) {
    return findIn(childSkills, skill);
}

ExBaseSkill* GameObject::findSkill(const BaseSkill* skill) {
    // The object's own skill takes precedence over a child with the same definition.
    ExBaseSkill* found = findBaseSkill(skill);
    return found ? found : findChildSkill(skill);
}

float GameObject::getMaxSkillRange() {
    // A negative value means not yet worked out. An object without skills gets 0, which counts as
    // a result and is kept too.
    if (maxSkillRange_ >= 0) return maxSkillRange_;

    maxSkillRange_ = 0;
    for (const ExBaseSkill& skill : baseSkills) {
        const float reach = stat(Stat::size) + elementOf(skill, SkillElement::range, *this) * field::rangeUnit;
        // The modifier scales the body size as well: size 10, a range of 90 and a modifier of 0.2
        // give (10 + 90) * 1.2 = 120.
        maxSkillRange_ = std::max(maxSkillRange_, reach * (1 + stat(Stat::rangeModSingle)));
    }
    return maxSkillRange_;
}

void GameObject::useSkill(ExBaseSkill* skill, GameObject* user, const ObjectList& list, bool triggered) {
    TriggerChain& chain = World::get()->triggers;
    // Asked before the scope below is opened; this is what stops skills that keep setting off each
    // other.
    if (!chain.admits()) return;
    const TriggerChain::Scope scope(chain);

    // A skill that is still active is not begun again. The chance is read against the first
    // target, or the user if there is none.
    if (!skill->nowActivate() && random::unit() < elementOf(*skill, SkillElement::prob, *this, list.front())) {
        startSkill(*skill, user, list, triggered);
    }
    // Stands outside the condition: the children linked to use get their turn even when the roll
    // fails.
    useChildSkill(ChildSkillCondition::used, skill, user);
}

void GameObject::startSkill(ExBaseSkill& skill, GameObject* user, const ObjectList& list, bool triggered) {
    if (elementOf(skill, SkillElement::usedAsParent, *this) == 1) currentSkill = &skill;
    skill.begin(user, list);
    skill.triggered = triggered;
    // A stored critical is spent only by a skill that was used directly and has an effect that can
    // be critical; each such use takes one.
    if (!triggered && has(Stat::nextCritical) && canHitCritically(skill, *this)) {
        skill.times.criticalCount = 1;
        addStatValue(Stat::nextCritical, ValuesType::base, -1);
    }

    // A skill begun again would otherwise be listed twice and updated twice in each step.
    unlistRunning(skill);
    // The depth is kept with the entry, so that later updates count from where the skill was
    // started.
    runningSkills_.push_back({&skill, World::get()->triggers.depth()});
    if (hasObserver(ObjectObserver::image) && !skill.update()) unlistRunning(skill);
}

void GameObject::useChildSkill(ChildSkillCondition::Type condition, ExBaseSkill* skill, GameObject* user, float x,
                               float y) {
    for (const ExChildSkill& entry : skill->childSkills[condition]) {
        ExBaseSkill* child = entry.skill;
        // A child whose price the user cannot meet is passed over; the others still get their
        // turn.
        if (!child || !canUseSkillForDemandStuff(child)) continue;
        child->posX = x;
        child->posY = y;
        // A child runs beside its parent and must leave the user's targets alone, unless it takes the parent's place.
        useSkill(child, user, {}, elementOf(*child, SkillElement::usedAsParent, *this) != 1);
    }
}

// A running skill may start and stop others, so the list is walked by index, and a skill that stops leaves a gap that
// is closed only between walks.

void GameObject::updateRunningSkills() {
    if (runningSkills_.empty()) return;

    // The size is read anew each time, so a skill that starts during the walk is updated in the
    // same walk.
    for (std::size_t i = 0; i < runningSkills_.size(); ++i) {
        ExBaseSkill* skill = runningSkills_[i].skill;
        if (!skill) continue;
        const TriggerChain::Scope scope(World::get()->triggers, runningSkills_[i].triggerDepth);
        // Looks the entry up again by index, because update may have added to the vector and moved
        // its elements.
        if (!skill->update()) runningSkills_[i].skill = nullptr;
    }
    std::erase_if(runningSkills_, [](const RunningSkill& entry) { return !entry.skill; });
}

void GameObject::unlistRunning(const ExBaseSkill& skill) {
    for (RunningSkill& entry : runningSkills_) {
        // Leaves a gap and erases nothing, because a walk by index may be under way and would skip
        // an entry.
        if (entry.skill == &skill) entry.skill = nullptr;
    }
}

/// A condition may have lent the object another's skill, which must not be left stuck in the middle of a use.
void GameObject::stopRunningSkills() {
    for (RunningSkill& entry : runningSkills_) {
        if (entry.skill) entry.skill->resetSkillElement();
        entry.skill = nullptr;
    }
}

void GameObject::resetTargetActivateSkillpList(bool keepMoveCasting, bool blockCast) {
    const auto carriesOn = [&](const ExBaseSkill& skill) {
        return keepMoveCasting && elementOf(skill, SkillElement::moveCasting, *this) > 0;
    };
    // A projectile keeps its targets, since they are what it flies toward.
    if (!isProjectile()) targets.clear();
    if (currentSkill && !carriesOn(*currentSkill)) currentSkill = nullptr;
    // Lets an object that acts by itself decide again at its next step without waiting out the
    // pause.
    nextDecisionTime = 0;

    for (std::size_t i = 0; i < runningSkills_.size(); ++i) {
        ExBaseSkill* skill = runningSkills_[i].skill;
        if (!skill || skill->isChild || carriesOn(*skill)) continue;
        // Only an interruption that blocks casting does this, and the hero is exempt.
        if (blockCast && !isHero()) skill->castingBlockOn();
        skill->resetTarget();
    }
}

void GameObject::resetAllActivateSkillpList() {
    currentSkill = nullptr;
    targets.clear();
    // Goes through all the object's own skills, whether running or not; children are left alone.
    for (ExBaseSkill& skill : baseSkills) skill.resetTarget();
}

void GameObject::immuneMagicBlock() {
    // Only channeling can be broken off here, and only for a skill with canMagicBlock; a skill
    // still being cast goes on.
    if (currentSkill && currentSkill->state == ExSkillState::channeling &&
        elementOf(*currentSkill, SkillElement::canMagicBlock, *this) != 0) {
        resetTargetActivateSkillpList(false, true);
    }
}

}  // namespace dusk
