#pragma once

#include "data/stats/StatMap.h"

namespace dusk {

struct BaseSkill;
struct SkillEffect;

/// An option that a companion can buy and reforge: a bonus to an attribute, a skill or a passive effect.
struct HiredManReforgeData {
    enum class Tag { attribute, skill, effect };

    Tag tag = Tag::attribute;
    /// The key of its rolled value. For a skill or effect it is the attribute named "stat" + its name, or `none`.
    Stat::Att attribute = Stat::none;
    const BaseSkill* skill = nullptr;
    int skillRank = 0;
    const SkillEffect* effect = nullptr;

    ValueRange range;
    int requiredLevel = 0;
    int goldPrice = 0;
    int cashPrice = 0;

    // A second skill or effect that comes with the option; both null when there is none.
    const BaseSkill* linkedSkill = nullptr;
    int linkedSkillRank = 0;
    const SkillEffect* linkedEffect = nullptr;

    /// The number shown: whole seconds for a skill, else a whole percentage.
    static float changeStatData(float value, Tag tag);
    /// 1 when a is shown as the better value, 0 when b is, 2 when they show the same. For a skill, less is better.
    static int compareData(float a, float b, Tag tag);
};

}  // namespace dusk
