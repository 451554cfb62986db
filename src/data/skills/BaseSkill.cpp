/*
 * Looks up skills by name and sets up the elements of a rank.
 */
#include "data/skills/BaseSkill.h"

namespace dusk {

NameMap<BaseSkill> BaseSkill::allBaseSkillMap;

const BaseSkill* BaseSkill::getBaseSkill(std::string_view name) {
    return findByName(allBaseSkillMap, name);
}

BaseSkillRank::BaseSkillRank() {
    elements[SkillElement::concentratedShootNum].setNumber(1);
}

void BaseSkillRank::setSkillElementStruct(int element, std::string_view text) {
    // The element is a plain int, so it is checked before it indexes the array.
    if (element >= 0 && element < SkillElement::count) elements[element].setStruct(text);
}

}  // namespace dusk
