/*
 * Turns an old cool-down roll in a companion's StatMap into a coolHaste roll, in place, and
 * removes the old entry.
 */
#include "state/save/OlderRolls.h"

#include <algorithm>

#include "data/companions/HiredMan.h"
#include "data/skills/BaseSkill.h"
#include "state/Reforge.h"

namespace dusk {

void carryOverRolledCoolDown(const HiredMan& companion, StatMap& roll) {
    const auto& options = companion.reforgeOptions;
    const auto recharge = std::ranges::find(options, Stat::coolHaste, &HiredManReforgeData::attribute);
    if (recharge == options.end() || roll.contains(Stat::coolHaste)) return;

    constexpr std::string_view prefix = "stat";
    for (auto entry = roll.begin(); entry != roll.end(); ++entry) {
        const std::string name = Stat::varToStr(entry->first);
        const BaseSkill* special =
            name.starts_with(prefix) ? BaseSkill::getBaseSkill(name.substr(prefix.size())) : nullptr;
        if (!special) continue;

        const float coolDown = special->ranks.front().getSkillElementValue(SkillElement::coolTime);
        const float rolled = entry->second;
        // The locked marker is tested first, because it is no cool-down to calculate with and is
        // carried over unchanged.
        if (rolled == lockedRoll) {
            roll[Stat::coolHaste] = lockedRoll;
        } else if (rolled > 0 && coolDown > 0) {
            // A haste h divides the cool-down by 1 + h, so a cool-down of 12 that was rolled down
            // to 8 gives 12 / 8 - 1 = 0.5. A range that ends at 0.4 would cut that to 0.4.
            roll[Stat::coolHaste] = std::clamp(coolDown / rolled - 1, recharge->range.min, recharge->range.max);
        } else {
            continue;
        }
        roll.erase(entry);
        return;
    }
}

}  // namespace dusk
