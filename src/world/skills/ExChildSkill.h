#pragma once

#include "data/words/SkillWords.h"
#include "world/Link.h"

namespace dusk {

class CpSkillEffect;
class ExBaseSkill;
class GameObject;
struct ChildSkill;

/// A child entry of a skill or effect rank, resolved to one object's own instance of the skill or effect it names.
/// At most one of the two links is set; with neither, the entry is dead and is skipped.
struct ExChildSkill {
    /// Gives `owner` the child skill if it lacks it. An effect of which `owner` has no copy is logged.
    static ExChildSkill resolve(GameObject& owner, const ChildSkill& entry);

    bool isResolved() const;

    Link<ExBaseSkill> skill;
    Link<CpSkillEffect> effect;
    TargetType::Type targetType{};
    float threshold = 0;
};

}  // namespace dusk
