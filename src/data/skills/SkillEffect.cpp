/*
 * Looks up effects by name and does the work of a single effect rank: its average value, its
 * target check and the walk over its children. Both walks go through `forEachEffectOf`, which
 * reads first ranks and goes one level deep, without following the children of what it reaches.
 */
#include "data/skills/SkillEffect.h"

#include "data/objects/BaseObject.h"
#include "data/skills/BaseSkill.h"

namespace dusk {
namespace {

void forEachEffectOf(const ChildSkill& child, const SkillEffectRank::RankOperation& operation) {
    // Relies on a child having either a skill or an effect, and on loaded effects having at least
    // one rank.
    if (!child.isSkill()) return operation(child.effect->ranks.front());

    for (const SkillEffect* effect : child.skill->ranks.front().effects) operation(effect->ranks.front());
}

}  // namespace

NameMap<SkillEffect> SkillEffect::allSkillEffectMap;

const SkillEffect* SkillEffect::getSkillEffect(std::string_view name) {
    return findByName(allSkillEffectMap, name);
}

float SkillEffectRank::getAverageValue(const StatTable* me, const StatTable* target, const StatTable* attacker) const {
    const auto value = [&](Element::Type element) { return getElementValue(element, me, target, attacker); };
    // `modValue` is a bonus on top of 1: a range of 10 to 20 with 0.5 gives 15 * 1.5 = 22.5.
    return (value(Element::minValue) + value(Element::maxValue)) * 0.5f * (value(Element::modValue) + 1);
}

bool SkillEffectRank::checkExcepOnlyObjectType(const BaseObject* object) const {
    return object && objectTypes.accepts(object->type);
}

void SkillEffectRank::funcChildSkillMultimapIterator(const RankOperation& operation) const {
    conditionChildren.forEach([&](auto, const ChildSkill& child) { forEachEffectOf(child, operation); });
}

void SkillEffectRank::funcChildSkillVectorIterator(const RankOperation& operation) const {
    children.forEach([&](auto, const ChildSkill& child) { forEachEffectOf(child, operation); });
}

// Replaces all of these together, the type filter included, so nothing of an earlier call remains.
void SkillEffectRank::setAttribute(Attribute::Att newAttribute, TargetType::Type newTargetType, bool newSureHit,
                                   ObjectTypeFilter newObjectTypes) {
    hasAttribute = true;
    attribute = newAttribute;
    targetType = newTargetType;
    sureHit = newSureHit;
    objectTypes = newObjectTypes;
}

void SkillEffectRank::setElementStruct(int element, std::string_view text) {
    if (element >= 0 && element < Element::count) elements[element].setStruct(text);
}

}  // namespace dusk
