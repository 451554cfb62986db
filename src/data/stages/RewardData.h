#pragma once

#include "data/words/StageWords.h"

namespace dusk {

struct HeroSkill;
struct HiredMan;
struct ItemGroup;

/// One reward of a stage. The member that goes with the type is null when the table names something that is missing.
struct RewardData {
    RewardType::Type type = RewardType::none;
    HeroSkill* skill = nullptr;
    float exp = 0;
    const ItemGroup* itemGroup = nullptr;
    const HiredMan* hiredMan = nullptr;
    int count = 0;  ///< Items: how many. A spell: equip it at once unless negative. A companion: its party slot.
};

}  // namespace dusk
