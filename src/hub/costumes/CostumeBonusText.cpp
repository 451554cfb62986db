/*
 * Turns a costume's bonus effects into text for the tooltip and for the reforge table. Both public
 * functions walk bonusEffects in order, take the attribute from each effect's name and, unless it
 * is none, build a short-lived Bonus that gathers the unlock level, the stored value and the
 * range. Bonus keeps its numbers as stored; they go through asRead before they are compared or put
 * into text.
 */
#include "hub/costumes/CostumeBonusText.h"

#include <string_view>

#include "data/shop/CostumeEffect.h"
#include "data/skills/SkillEffect.h"
#include "data/text/GlobalString.h"
#include "data/text/ValueSetting.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "state/Reforge.h"
#include "world/hero/CostumeItem.h"

namespace dusk {
namespace {

/// The effect of a rolled bonus is named "ie" and the attribute's word. `none` for a fixed bonus.
Stat::Att attributeOf(const SkillEffect& effect) {
    // The size test keeps substr from throwing on a name shorter than the prefix. A name of
    // exactly two characters has no word left and also gives none.
    constexpr std::size_t prefixLength = 2;
    return effect.name.size() > prefixLength ? Stat::strToVar(effect.name.substr(prefixLength)) : Stat::none;
}

/// One rolled bonus of a costume.
class Bonus {
public:
    // A bonus opens at its unlock level, not after it: with level 10 a hero of level 9 finds it
    // locked and one of level 10 finds it open. An attribute missing from the definition's ranges
    // keeps the default range_.
    Bonus(const CostumeItem& costume, Stat::Att attribute, int heroLevel)
        : attribute_(attribute),
          level_(costume.unlockLevel(attribute)),
          locked_(level_ > heroLevel),
          value_(rolledValue(costume.bonusValues, attribute)) {
        const auto& ranges = costume.definition->ranges;
        if (const auto found = ranges.find(attribute); found != ranges.end()) range_ = found->second;
    }

    std::string valueText() const {
        if (locked_ || !value_) return name() + " : ";

        std::string format;
        ValueSetting::makeItemStrWithStatOrder(format, attribute_);
        return formatText(format, shown(asRead(*value_)));
    }

    std::string rangeText() const {
        constexpr std::string_view percentage = "%d%%";
        std::string format = localized(textId());
        // The search runs on the unformatted text, where a percent sign is still doubled. A text
        // with "%d%%" becomes "%d%%~%d%%", so 5 and 12 are shown as 5%~12%.
        const std::size_t at = format.find(percentage);
        if (at == std::string::npos) return "nowFound";

        const auto [low, high] = ascending(range_.min);
        return formatText(format.replace(at, percentage.size(), "%d%%~%d%%"), shown(low), shown(high));
    }

    ReforgeLine describe(const StatMap& roll) const {
        ReforgeLine line;
        line.goldRange = rollRange(0);
        line.cashRange = rollRange(ReforgeInfoLayer::cashRollFloor);
        // A locked bonus still gets both ranges, which are set above, but no rolled value or
        // change, even if the roll holds one.
        if (locked_) {
            line.current = ReforgeLine::needsLevel(name(), level_);
            return line;
        }

        line.current = value_ ? valueText() : ReforgeLine::needsRoll(name());
        // While the roll has nothing for this attribute, rolled and change keep their defaults.
        if (const auto rolled = rolledValue(roll, attribute_)) {
            line.rolled = withUnit(asRead(*rolled));
            line.change = changeTo(*rolled);
        }
        return line;
    }

private:
    std::string textId() const { return "g_ie" + Stat::varToStr(attribute_); }
    std::string name() const { return localized(textId() + "_notlearn"); }

    // The parameter is a copy on purpose: changeReverseData rewrites its argument, and the stored
    // value must stay as it is.
    float asRead(float value) const {
        ValueSetting::changeReverseData(value, attribute_);
        return value;
    }
    int shown(float read) const { return toInt(ValueSetting::changeStatData(read, attribute_)); }
    std::string withUnit(float read) const { return ValueSetting::makeElements(false, attribute_, read); }

    /// From that stored value to the end of the range, as the player reads them.
    ValueRange ascending(float from) const {
        // Both ends are converted before swapData sees them, because the order that matters is
        // that of the values as read, not as stored.
        ValueRange read{asRead(from), asRead(range_.max)};
        ValueSetting::swapData(read.min, read.max, attribute_, true);
        return read;
    }

    std::string rollRange(float floor) const {
        // The floor is a fraction of the range. For 10 to 30 a floor of 0 gives 10 to 30, and a
        // floor of 0.25 gives 15 to 30.
        const auto [low, high] = ascending(range_.min + floor * (range_.max - range_.min));
        return ReforgeLine::range(withUnit(low), withUnit(high));
    }

    ReforgeLine::Change changeTo(float rolled) const {
        // With no stored value there is nothing to compare, so any roll counts as better.
        if (!value_) return ReforgeLine::Change::better;
        return ReforgeLine::Change{ValueSetting::compareData(asRead(*value_), asRead(rolled), attribute_)};
    }

    Stat::Att attribute_;
    int level_;
    // Computed from level_, so it must stay declared after it: members are initialised in
    // declaration order, whatever the initialiser list says.
    bool locked_;
    std::optional<float> value_;
    ValueRange range_;
};

}  // namespace

std::vector<std::string> describeCostume(const CostumeItem& costume, int heroLevel) {
    std::vector<std::string> lines;
    for (const SkillEffect* effect : costume.bonusEffects) {
        const Stat::Att attribute = attributeOf(*effect);
        if (attribute == Stat::none) {
            // A fixed bonus has no number to show, only the name of its first rank, so ranks must
            // not be empty.
            lines.push_back(localized(effect->ranks.front().nameId));
        } else {
            const Bonus bonus(costume, attribute, heroLevel);
            lines.push_back(costume.bought ? bonus.valueText() : bonus.rangeText());
        }
    }
    return lines;
}

std::vector<ReforgeLine> describeCostumeRoll(const CostumeItem& costume, int heroLevel, const StatMap& roll) {
    std::vector<ReforgeLine> lines;
    for (const SkillEffect* effect : costume.bonusEffects) {
        const Stat::Att attribute = attributeOf(*effect);
        // Fixed bonuses get no row, so there can be fewer rows than tooltip lines.
        if (attribute != Stat::none) lines.push_back(Bonus(costume, attribute, heroLevel).describe(roll));
    }
    return lines;
}

}  // namespace dusk
