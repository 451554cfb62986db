/*
 * Holds the loaded talent tree and answers what a talent item grants and is called.
 */
#include "data/talents/Talent.h"

#include "data/skills/SkillEffect.h"

namespace dusk {

Talent Talent::loaded;

Talent::Talent() {
    // Zero is the place of a cell's first rank, so an empty choice needs its own mark.
    for (auto& row : chosenIndex) row.fill(noneChosen);
}

const BaseSkill* TalentItem::grantedSkill() const {
    if (kind != Kind::resolved || !effect) return nullptr;

    // Only the first rank is read; front() needs `ranks` to be non-empty.
    const SkillEffectRank& rank = effect->ranks.front();
    return rank.aim == SkillEffectRank::Aim::heroSkill ? rank.aimedSkill : nullptr;
}

std::string TalentItem::getUniqueId() const {
    return effect ? effect->name : "";
}

std::string TalentItem::getEffectName() const {
    if (kind == Kind::blank) return "blank";
    if (kind == Kind::notFound) return "notFound";
    return effect ? effect->ranks.front().nameId : "";
}

}  // namespace dusk
