#pragma once

#include "world/skills/ExChildSkill.h"

namespace dusk {

class ExSkillEffect;

/// A skill or effect that an object fires whenever one of its conditions occurs, for as long as the effect that
/// granted it lasts.
struct ExObjectConditionSkill : ExChildSkill {
    Link<ExSkillEffect> grantedBy;
    /// For a `connectCondition` grant, the effect that it made last. That effect counts as gone once it is marked for
    /// deletion.
    Link<ExSkillEffect> created;
};

}  // namespace dusk
