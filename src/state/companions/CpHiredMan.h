#pragma once

#include <vector>

#include "data/companions/HiredMan.h"
#include "data/stages/RegenCountObject.h"
#include "data/stats/Values.h"

namespace dusk {

/// One companion as the player has it: hired or not, its place in the party, and the bonuses that it has rolled.
/// In battle it also counts how many of its bodies are alive. `HiredManManager` holds one for each definition.
class CpHiredMan : public RegenCountObject {
public:
    static constexpr int noSlot = -1;

    /// A skill that an option raises to a rank.
    struct SkillRank {
        int rank;
        const BaseSkill* skill;
    };

    explicit CpHiredMan(const HiredMan& record);

    /// The name of its body, by which saves know it; empty when it has none.
    std::string uniqueId() const;
    /// Back to how a new game has it.
    void reset();

    /// The attribute's total; 0 for one outside the table.
    float stat(Stat::Att attribute) const;
    /// `regenTime` also sets `startRegenTime` to half of it, and `damage` also sets `physical` and `magical`.
    void setStatValue(Stat::Att attribute, ValuesType::Type part, float value);
    /// Ignored outside levels 1 to 60.
    void calcLevelChange(int level, float exp);

    /// A fresh value for every option, between two fractions of its range; `lockedRoll` for an option that the hero
    /// is still too low for. The companion keeps its values.
    StatMap reforgeData(float low, float high) const;
    /// Takes a roll as its values and puts them in force.
    void applyRoll(StatMap roll);
    /// Rebuilds its attributes, effects and skills, at the hero's level, from the options that have a rolled value.
    void calcReforgeData();
    /// The same, counting the bought options as well.
    void calcUpgradeChange();

    const HiredMan* definition;
    bool hired = false;     ///< It may join the party.
    bool unlocked = false;  ///< It has been hired at least once.
    int slot = noSlot;
    int lifeUpgrades = 0;
    int damageUpgrades = 0;
    int expeditionSlot = noSlot;  ///< Its place in an expedition that is being put together.
    bool onExpedition = false;
    int availableOptions = 0;  ///< How many options the companions page last saw within the hero's reach.
    std::vector<bool> optionBought;
    StatMap rolledValues;
    std::vector<const SkillEffect*> effects;
    std::vector<SkillRank> skills;
    float nextJoinTime = 0;  ///< On the game clock; 0 until the battle has scheduled it.

private:
    bool isRolled(const HiredManReforgeData& option) const;
    void clearBonuses(int level, float exp);
    void addBonus(const HiredManReforgeData& option);

    std::vector<Values> values_;
};

}  // namespace dusk
