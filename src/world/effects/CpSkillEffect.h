#pragma once

#include "data/skills/SkillEffect.h"
#include "world/Link.h"

namespace dusk {

class ExSkillEffect;

/// One object's own copy of one rank of an effect: what talents and buffs modify, and what each application copies.
class CpSkillEffect : public Linkable {
public:
    /// `definition` is a rank of the effect table, and outlives the copy.
    explicit CpSkillEffect(const SkillEffectRank& definition)
        : skillEffect(definition.owner), rank(definition), definition_(&definition) {}

    /// Forgets what modifiers have done to the rank.
    void restoreRank() { rank = *definition_; }

    int linkCount = 1;  ///< How many of the owner's skills, passives and effects need it.
    LinkList<ExSkillEffect> modifierEffects;
    const SkillEffect* skillEffect;
    SkillEffectRank rank;

private:
    const SkillEffectRank* definition_;
};

}  // namespace dusk
