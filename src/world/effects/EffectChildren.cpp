// What an effect sets off: the conditions of caster and target, its child skills and effects, pictures and sounds.
#include "engine/core/Log.h"
#include "world/World.h"
#include "world/effects/ExObjectConditionSkill.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {

// Carries an effect's events on to the conditions of caster and target, to its child skills and
// effects, and to pictures and sounds. A hit result goes through react, which announces it if the
// effect is harmful and then fires the children listed under the matching condition. Child skills
// pass the caster's own checks before use, while child effects are added straight to their
// receiver with this effect as parent. An effect that aims at a childSkill element fires no
// children of its own. Grants to the target and links between parent and child are also kept here,
// and have to be undone before the effect goes.
bool ExSkillEffect::grantsChild() const {
    return cp.rank.aim == SkillEffectRank::Aim::effect && cp.rank.aimedElement == Element::childSkill;
}

void ExSkillEffect::announce(ObjectCondition::Type casterSide, ObjectCondition::Type targetSide) {
    caster->raiseCondition(casterSide, caster, target);
    target->raiseCondition(targetSide, caster, target);
}

// The pictures and sounds play even when useChildSkill turns back, for instance because the caster
// is gone. They are shown on the target, whoever other is.
void ExSkillEffect::fireChildren(ChildCondition::Type condition, GameObject* other) {
    useChildSkill(condition, other);
    playResource(condition, target);
}

void ExSkillEffect::react(ObjectCondition::Type casterSide, ObjectCondition::Type targetSide,
                          ChildCondition::Type child) {
    if (isHarmful()) announce(casterSide, targetSide);
    fireChildren(child);
}

// A critical counts as a hit as well: the hit conditions and children fire first, then the
// critical ones. Results without a case here, such as none, set nothing off.
void ExSkillEffect::hitCheckAndUseChildSkill(HitResult result) {
    if (grantsChild()) return;
    switch (result) {
        case HitResult::hit: return react(ObjectCondition::hit, ObjectCondition::meHit, ChildCondition::hit);
        case HitResult::critical:
            react(ObjectCondition::hit, ObjectCondition::meHit, ChildCondition::hit);
            return react(ObjectCondition::critical, ObjectCondition::meCritical, ChildCondition::critical);
        case HitResult::resist:
            return react(ObjectCondition::resist, ObjectCondition::meResist, ChildCondition::resist);
        case HitResult::dodge: return react(ObjectCondition::dodge, ObjectCondition::meDodge, ChildCondition::dodge);
        case HitResult::miss: return react(ObjectCondition::miss, ObjectCondition::meMiss, ChildCondition::miss);
        default: return;
    }
}

void ExSkillEffect::useChildSkill(ChildCondition::Type condition, GameObject* other) {
    if (grantsChild() || !caster) return;
    for (const Child& child : childSkills_) {
        if (child.condition != condition) continue;
        if (child.entry.skill) triggerChildSkill(child.entry, other);
        // A receiver of an excluded type stops the remaining children too, not just this one. A
        // child that finds no receiver is merely passed over.
        if (child.entry.effect && !applyChildEffect(child.entry, other)) return;
    }
}

// Null means nobody to act on: a master selector when the caster has no summoner, or a selector
// not listed here, such as myRange.
GameObject* ExSkillEffect::childTarget(TargetType::Type selector, GameObject* other) const {
    switch (selector) {
        case TargetType::target: return target;
        case TargetType::attacker:
        case TargetType::summon: return other;
        case TargetType::master: return caster->summoner;
        case TargetType::me: return caster;
        default: return nullptr;
    }
}

bool ExSkillEffect::applyChildEffect(const ExChildSkill& child, GameObject* other) {
    if (child.targetType == TargetType::myRange) logInfo("이건 말이 안되지");
    GameObject* const receiver = childTarget(child.targetType, other);
    if (!receiver) return true;

    const SkillEffectRank& rank = child.effect->rank;
    if (!rank.checkExcepOnlyObjectType(receiver)) return false;

    // These flags change who counts as the child's caster. If both are set, targetCast wins. With
    // attackerCast and no other object, nothing is added, yet the remaining children still get
    // their turn.
    const auto asks = [&](Element::Type flag) { return rank.getElementValue(flag, caster, caster, context()) > 0; };
    GameObject* const childCaster = asks(Element::targetCast)     ? target
                                    : asks(Element::attackerCast) ? other
                                                                  : caster.get();
    if (childCaster) receiver->addEffect(childCaster, skill, *child.effect, this, criticalCount);
    return true;
}

void ExSkillEffect::triggerChildSkill(const ExChildSkill& child, GameObject* other) {
    // Asked before the targets are gathered, so a skill the caster cannot pay for costs no search.
    if (!caster->canUseSkillForDemandStuff(child.skill)) return;

    ObjectList targets;
    if (child.targetType == TargetType::myRange) {
        World::get()->searchSkillTarget(caster, caster, child.skill, targets, false, nullptr, false, false);
    } else {
        targets.push_back(childTarget(child.targetType, other));
    }
    if (caster->canUseSkillForTargetRange(child.skill, targets, false)) {
        caster->useSkill(child.skill, caster, targets, true);
    }
}

// Does not use the skill but puts it in the caster's currentSkill. A current skill that is not
// held keeps its place, while a held one may be replaced. The first child in list order that
// matches and passes the global cooldown check is taken.
void ExSkillEffect::setReserveChildSkill(ChildCondition::Type condition) {
    if (grantsChild() || !World::get()->isRunning() || caster->has(Stat::hide)) return;
    if (caster->currentSkill && !caster->held) return;

    for (const auto& [when, child] : childSkills_) {
        if (when != condition || !child.skill || !caster->checkGlobalCoolTime(child.skill)) continue;
        caster->currentSkill = child.skill;
        caster->alertsArmed = false;
        caster->held = true;
        return;
    }
}

void ExSkillEffect::addObjectConditionSkill() {
    cp.rank.conditionChildren.forEach([this](ObjectCondition::Type condition, const ChildSkill& entry) {
        const ExChildSkill child = ExChildSkill::resolve(*caster, entry);
        if (!child.isResolved()) return;
        target->addConditionSkill(condition, {child, this, nullptr});
        // Remembered so that removeObjectConditionSkill can find the grants again by condition and
        // by this effect. Unresolved children were neither granted nor noted.
        conditionLinks.push_back(condition);
    });
}

void ExSkillEffect::removeObjectConditionSkill() {
    for (const ObjectCondition::Type condition : conditionLinks) target->removeConditionSkills(condition, this);
    conditionLinks.clear();
}

// The children are cut loose, not ended; ending them is the work of reserveDelete. Clearing both
// fields keeps a child from following a parent that is about to go.
void ExSkillEffect::parentChildProcessBeforeDelete() {
    for (ExSkillEffect* child : children.snapshot()) {
        child->parent = nullptr;
        child->hasParent_ = false;
    }
    children.clear();
    if (parent) parent->children.remove(this);
}

void ExSkillEffect::setDurationTimeWithChild(float time) {
    endTime = time;
    extendChildren(time);
}

void ExSkillEffect::setRemainTickTimeWithChild(float time) {
    tickEnd = time;
    extendChildren(time);
}

void ExSkillEffect::extendChildren(float time) {
    if (!hasParent_) return;
    for (ExSkillEffect* child : children.snapshot()) {
        // A child with a durationTime of 0 took its end from its parent, so it moves along: if the
        // new end is 15, the child ends at 15 too. A child with a duration of its own keeps its
        // end.
        if (child->isType(SkillEffectType::duration) && child->element(Element::durationTime) == 0) {
            child->setDurationTimeWithChild(time);
        }
    }
}

void ExSkillEffect::playResource(ChildCondition::Type condition, GameObject* object) {
    World& world = *World::get();
    for (const std::string& sound : cp.rank.sounds[condition]) world.pushSound(sound);
    // Pictures of the duration condition loop, so they need a matching stopResource call, as
    // updateTicks makes when a tick effect ends.
    const bool loop = condition == ChildCondition::duration;
    for (const std::string& image : cp.rank.images[condition]) {
        world.pushImage({ImageProcess::Kind::play, image, loop, object, nullptr, this});
    }
}

// Stops pictures but not sounds. Each request carries this effect, as the play request did.
void ExSkillEffect::stopResource(ChildCondition::Type condition, GameObject* object) {
    for (const std::string& image : cp.rank.images[condition]) {
        World::get()->pushImage({ImageProcess::Kind::stop, image, false, object, nullptr, this});
    }
}

}  // namespace dusk
