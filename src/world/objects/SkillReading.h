#pragma once

#include "world/GameObject.h"
#include "world/effects/CpSkillEffect.h"
#include "world/skills/ExBaseSkill.h"

/// Questions that objects and searches ask about a skill's rank.
namespace dusk {

/// An element of the rank as it stands for `user`; expressions read `target`, or the user when there is none.
inline float elementOf(const ExBaseSkill& skill, SkillElement::Type element, const GameObject& user,
                       const GameObject* target = nullptr) {
    return skill.rank.getSkillElementValue(element, &user, &user, target ? target : &user);
}

inline bool isSilenced(const ExBaseSkill& skill, const GameObject& user) {
    return user.has(Stat::silence) && (skill.rank.attribute & Attribute::magical) != 0;
}

/// Null for a skill without effects.
inline const CpSkillEffect* firstEffect(const ExBaseSkill& skill) {
    return skill.cpEffects.front();
}

}  // namespace dusk
