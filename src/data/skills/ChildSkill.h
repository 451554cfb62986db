#pragma once

#include "data/words/SkillWords.h"

namespace dusk {

struct BaseSkill;
struct SkillEffect;

/// A skill or an effect that another one sets off. Exactly one of the two pointers is set.
struct ChildSkill {
    const BaseSkill* skill = nullptr;
    const SkillEffect* effect = nullptr;
    TargetType::Type target = TargetType::none;  ///< `none` for the child of a skill.
    float threshold = 0;                         ///< For the object conditions that compare a value.

    bool isSkill() const { return skill != nullptr; }
};

}  // namespace dusk
