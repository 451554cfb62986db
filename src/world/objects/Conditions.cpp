// Skills, effects, sounds and images that events such as a hit or a kill set off.

#include <cmath>

#include "world/Field.h"
#include "world/World.h"
#include "world/effects/ExObjectConditionSkill.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {

namespace {

/// The objects that an event concerns.
struct Event {
    // The object whose condition records are run; it also uses the skills they set off.
    GameObject& holder;
    GameObject* other;
    GameObject* target;
};

GameObject* selectedObject(const ExObjectConditionSkill& record, const Event& event) {
    switch (record.targetType) {
        // This is whoever cast the granting effect, which need not be the holder. The grantor must
        // therefore be set, and useObjectConditionSkill skips records without one.
        case TargetType::me: return record.grantedBy->caster;
        case TargetType::target: return event.target;
        case TargetType::attacker: return event.other;
        case TargetType::master: return event.holder.summoner;
        default: return nullptr;
    }
}

// The holder counts as the caster unless the effect names the event's target or other object; if
// it names both, the target wins. Null means that there was nobody to put the effect on.
ExSkillEffect* applyEffect(const ExObjectConditionSkill& record, const Event& event) {
    GameObject* target = selectedObject(record, event);
    if (!target) return nullptr;

    const auto isSet = [&](Element::Type element) {
        return record.effect->rank.getElementValue(element, &event.holder, &event.holder, target) > 0;
    };
    GameObject* caster = &event.holder;
    if (isSet(Element::targetCast)) {
        caster = event.target;
    } else if (isSet(Element::attackerCast)) {
        caster = event.other;
    }
    return target->addEffect(caster, nullptr, *record.effect);
}

void triggerSkill(const ExObjectConditionSkill& record, const Event& event) {
    GameObject& user = event.holder;
    // The cost is checked before the targets are gathered, and the range only afterwards, because
    // that test needs the list.
    if (!user.canUseSkillForDemandStuff(record.skill)) return;

    ObjectList targets;
    if (record.targetType == TargetType::myRange) {
        World::get()->searchSkillTarget(&user, &user, record.skill, targets, false, nullptr, false, false);
    } else {
        targets.push_back(selectedObject(record, event));
    }
    if (user.canUseSkillForTargetRange(record.skill, targets, false)) user.useSkill(record.skill, &user, targets, true);
}

/// A linked record keeps one instance of its effect alive for exactly as long as its condition holds.
void fire(ExObjectConditionSkill& record, const Event& event, bool passes) {
    const bool linked = record.grantedBy->element(Element::connectCondition) > 0;
    // An instance that is already reserved for deletion counts as gone, so a condition that holds
    // again can start a new one.
    const bool instanceAlive = linked && record.created && !record.created->deleteReserved;

    // Take a linked lifeRateBelow record with a threshold of 0.3. At 0.25 it creates its instance,
    // at 0.2 it finds that alive and does nothing, and at 0.5 it reserves the deletion. Without
    // the link, each passing call applies the effect anew and a failing one ends nothing.
    if (!passes) {
        if (instanceAlive) record.created->reserveDelete();
    } else if (instanceAlive) {
        return;
    } else if (record.effect) {
        ExSkillEffect* instance = applyEffect(record, event);
        if (linked) record.created = instance;
    } else if (record.skill) {
        triggerSkill(record, event);
    }
}

}  // namespace

// Rates pass on the threshold itself as well. The other conditions need a value that equals the
// threshold, give or take a tiny rounding error.
bool checkConditionValue(ObjectCondition::Type condition, float threshold, float value) {
    switch (condition) {
        case ObjectCondition::lifeRateBelow:
        case ObjectCondition::manaRateBelow: return value <= threshold;
        case ObjectCondition::lifeRateAbove:
        case ObjectCondition::manaRateAbove: return value >= threshold;
        default: return std::abs(value - threshold) <= field::epsilon;
    }
}

void GameObject::useObjectConditionSkill(ObjectCondition::Type condition, GameObject* other, GameObject* target,
                                         float value) {
    const auto found = conditionSkills_.find(condition);
    if (found == conditionSkills_.end()) return;

    // What a record sets off may add or remove records.
    for (const auto& record : ConditionSkills(found->second)) {
        // A record that was removed earlier in this walk is still in the copy, but
        // removeConditionSkills has cleared its grantor, so it is passed over.
        if (!record->grantedBy) continue;
        fire(*record, {*this, other, target}, checkConditionValue(condition, record->threshold, value));
    }
}

void GameObject::raiseCondition(ObjectCondition::Type condition, GameObject* other, GameObject* target) {
    // The event carries the value 0, so for a condition that is not a rate only records with a
    // threshold of about 0 react.
    useObjectConditionSkill(condition, other, target, 0);
    playResource(condition);
}

void GameObject::addConditionSkill(ObjectCondition::Type condition, const ExObjectConditionSkill& record) {
    ConditionSkills& records = conditionSkills_[condition];
    // New records go to the front, so the latest one fires first.
    records.insert(records.begin(), std::make_shared<ExObjectConditionSkill>(record));
}

void GameObject::removeConditionSkills(ObjectCondition::Type condition, const ExSkillEffect* grantedBy) {
    ConditionSkills& records = conditionSkills_[condition];
    for (const auto& record : records) {
        if (record->grantedBy != grantedBy) continue;
        // With its record gone, nothing could end a linked instance any more.
        if (record->created) record->created->reserveDelete();
        // Clearing the grantor does two jobs: it marks the record for the erasure below, and it
        // stops a walk in useObjectConditionSkill that still shares the record.
        record->grantedBy = nullptr;
    }
    std::erase_if(records, [](const auto& record) { return !record->grantedBy; });
}

void GameObject::playResource(ObjectCondition::Type condition) {
    World& world = *World::get();
    for (const std::string& sound : conditionSounds[condition]) world.pushSound(sound);
    for (const std::string& image : conditionImages[condition]) {
        world.pushImage({ImageProcess::Kind::play, image, condition == ObjectCondition::live, this});
    }
}

// Only images are stopped; sounds that playResource started are left to run out. Without send
// nothing happens.
void GameObject::stopResource(ObjectCondition::Type condition, bool send) {
    if (!send) return;
    for (const std::string& image : conditionImages[condition]) {
        World::get()->pushImage({ImageProcess::Kind::stop, image, false, this});
    }
}

}  // namespace dusk
