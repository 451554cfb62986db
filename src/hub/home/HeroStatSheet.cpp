/*
 * Shows the hero's stats as rows of name, value and bonus. A table pairs each stat with a function
 * that turns its current and base values into a displayable reading, so stats kept in different
 * units share one display path. The constructor creates the labels in table order, and show relies
 * on that order to match rows with stats.
 */
#include "hub/home/HeroStatSheet.h"

#include <fmt/core.h>

#include <cmath>

#include "data/stats/StatTable.h"
#include "data/text/GlobalString.h"
#include "engine/core/Saturate.h"
#include "framework/Layout.h"

namespace dusk {
namespace {

struct Reading {
    std::string value;
    int bonus;
    const char* unit;
};

// Both arguments are already in percent. The value is printed without decimals and the bonus
// rounded to a whole number.
Reading percentages(float value, float bonus) {
    return {fmt::format("{:.0f}%", value), toInt(std::round(bonus)), "%"};
}

Reading asAmount(float current, float base) {
    const int whole = toInt(current);
    // The base is floored so that the bonus fits the whole number shown: 120 over a base of 100.9
    // gives 20. The double keeps large amounts exact where a float would lose digits.
    return {std::to_string(whole), toInt(whole - std::floor(double{base})), ""};
}

// From shares to percent: 0.25 over a base of 0.2 reads 25% with a bonus of 5.
Reading asChance(float current, float base) {
    return percentages(current * 100, (current - base) * 100);
}

// Haste counts from zero, so 0.15 reads 115% with a bonus of 15. The base is unused, but the table
// needs one signature for its readers.
Reading asHaste(float current, float /*base*/) {
    return percentages(current * 100 + 100, current * 100);
}

Reading asShareOfBase(float current, float base) {
    // A base of zero counts as unchanged, 100% with no bonus, instead of being divided by.
    // Otherwise 120 over 100 reads 120% with a bonus of 20.
    const float share = base != 0 ? current / base : 1;
    return percentages(share * 100, (share - 1) * 100);
}

struct StatLine {
    const char* textId;
    Stat::Att stat;
    Reading (*read)(float current, float base);
    float y;
};

constexpr StatLine lines[] = {
    {"g_life", Stat::maxLife, asAmount, 405},     {"g_mana", Stat::maxMana, asAmount, 377},
    {"g_damage", Stat::magical, asAmount, 335},   {"g_hit", Stat::hitRate, asChance, 307},
    {"g_haste", Stat::haste, asHaste, 279},       {"g_critical", Stat::critRate, asChance, 251},
    {"g_speed", Stat::speed, asShareOfBase, 223},
};

constexpr float fontSize = 24;
constexpr Size cell{147.84f, 40};
constexpr Color3 gainColor{0, 255, 0};
constexpr Color3 lossColor{255, 0, 0};

/// How far left of the window's middle each column stands.
struct Columns {
    float name = 384.384f;
    float value = 316.8f;
    float bonus = 211.2f;
};

Columns columnsFor(Global::Type language) {
    Columns columns;
    // A smaller number stands further right. English moves both value and bonus, Japanese the
    // bonus alone.
    if (language == Global::en) columns.value = 295.68f;
    if (language == Global::en || language == Global::ja) columns.bonus = 200.64f;
    return columns;
}

}  // namespace

HeroStatSheet::HeroStatSheet() {
    const Columns columns = columnsFor(GlobalString::get().getGlobalType());
    for (const StatLine& line : lines) {
        const auto addCell = [&](const std::string& text, float column, TextHAlignment align) {
            const Vec2 position{std::trunc(winCenter().x - column), line.y};
            return addLabel(this, text, position, {.size = fontSize, .box = cell, .align = align});
        };
        addCell(localized(line.textId), columns.name, TextHAlignment::left);
        rows_.push_back({.value = addCell(" ", columns.value, TextHAlignment::right),
                         .bonus = addCell(" ", columns.bonus, TextHAlignment::right)});
    }
}

void HeroStatSheet::show(const StatTable& hero) {
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const StatLine& line = lines[index];
        // rows_ and lines share their index, so neither may be reordered alone.
        const Reading reading = line.read(hero.getStatValue(line.stat), hero.getStatValue(line.stat, ValuesType::base));

        const Row& row = rows_[index];
        row.value->setString(reading.value);
        // The sign is always printed, as in (+20) or (-5%). A bonus of zero leaves the cell blank.
        row.bonus->setString(reading.bonus == 0 ? " " : fmt::format("({:+}{})", reading.bonus, reading.unit));
        row.bonus->setColor(reading.bonus < 0 ? lossColor : gainColor);
    }
}

}  // namespace dusk
