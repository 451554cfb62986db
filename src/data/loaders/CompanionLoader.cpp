/*
 * Reads three tables into the companions, their expedition traits and the expedition areas. The
 * companions come after the objects, skills and effects that their rows name, and before the
 * traits, whose rows mark companions by their place in HiredMan::allHiredMen. Each loader passes a
 * lambda to forEachRow and leaves the composite cells to small readers, where a malformed piece
 * drops its own entry and not the row. Traits and companions refer to each other by pointer and by
 * enum value, which works because the static containers do not move their elements as they grow.
 */
#include "data/companions/HiredExpd.h"
#include "data/companions/HiredExpdArea.h"
#include "data/companions/HiredMan.h"
#include "data/loaders/Loading.h"
#include "data/objects/BaseObject.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/SkillEffect.h"
#include "engine/core/Parse.h"

namespace dusk {
namespace {

using Tag = HiredManReforgeData::Tag;

// The enumerators are column numbers from 0. The count is set by hand: firstOption is 9, so the
// options take the six columns 9 to 14, and adding a column before them shifts that range.
struct CompanionColumn {
    enum { object, icon, unlockTextId, hired, upgrades, interval, maxAlive, rate, price, firstOption, count = 15 };
};

// There is no count, because from column 4 on the table has one column for each companion.
struct TraitColumn {
    enum { word, textId, bonusPercent, requiredCount, firstCompanion };
};

// The count must stay last, since it doubles as the number of cells that a row needs, 7.
struct AreaColumn {
    enum { name, textId, minutes, companionsNeeded, item, gold, cash, count };
};

// Fixed x positions that all companions share: they spawn at 40 and aim for 920, while only their
// height is random.
constexpr float companionEntryX = 40;
constexpr float companionGoalX = 920;

// A body that does not exist is reported and left null, and the companion keeps its place in the
// list.
ObjectInfo readSpawn(const TableRow& row) {
    using Column = CompanionColumn;
    using Mode = ObjectInfo::PositionMode;
    const std::string& name = row.text(Column::object);
    // The first delay is half the interval, so an interval of 8 gives a first delay of 4. The rate
    // is read as a whole number before it becomes a float.
    return {
        .kind = ObjectInfo::Kind::companion,
        .object = orReport(BaseObject::getBaseObject(name), "%s 없는 오브젝트를 용병으로 로딩하려고 했다", name),
        .x = {Mode::fixed, companionEntryX},
        .y = {Mode::random},
        .targetX = {Mode::fixed, companionGoalX},
        .targetY = {Mode::atSpawn},
        .interval = row.number(Column::interval),
        .firstDelay = row.number(Column::interval) / 2,
        .baseRate =
            static_cast<float>(cutToMostAtOnce(row, Column::rate, row.integer(Column::rate), row.text(Column::rate))),
        .maxAlive = cutToMostAtOnce(row, Column::maxAlive, row.integer(Column::maxAlive), row.text(Column::maxAlive)),
    };
}

/// A bonus to life or damage, or one named after a skill or effect, has an attribute of its own: "stat" + the word.
Stat::Att bonusAttribute(const std::string& word) {
    const Stat::Att attribute = Stat::strToVar(word);
    // Other attributes are their own key. A skill named "foo" is no attribute, so its key is
    // looked up as "statfoo", and stays none if that does not exist either.
    const bool hasOwn = attribute == Stat::none || attribute == Stat::maxLife || attribute == Stat::damage;
    return hasOwn ? Stat::strToVar("stat" + word) : attribute;
}

/// What an option or its link gives: "s" and an attribute, "se" and an effect, or "bs" and "skill|rank".
/// Nothing for another kind, or for a skill or effect that does not exist.
std::optional<HiredManReforgeData> readBonus(const std::string& kind, const std::string& target) {
    // Without a '|' there is one piece, and the missing rank reads as an empty text, which gives
    // 0.
    const StringVector nameAndRank(target, '|');
    const std::string& name = nameAndRank.piece(0);
    // Set for each kind, because the rolled value is stored under this key even when the bonus is
    // a skill or an effect.
    HiredManReforgeData bonus{.attribute = bonusAttribute(name)};
    if (kind == "se") {
        bonus.tag = Tag::effect;
        bonus.effect = SkillEffect::getSkillEffect(name);
    } else if (kind == "bs") {
        bonus.tag = Tag::skill;
        bonus.skill = BaseSkill::getBaseSkill(name);
        bonus.skillRank = parseInt(nameAndRank.piece(1));
    }
    // An unknown kind has set neither pointer, so it ends the same way as a failed lookup.
    if (kind == "s" || bonus.effect || bonus.skill) return bonus;
    return std::nullopt;
}

/// Reads "kind:target:gold|cash:level:min~max", perhaps followed by "&kind:target".
void readOption(const TableRow& row, int column, std::vector<HiredManReforgeData>& options) {
    const StringVector mainAndLink(row.text(column), '&');
    // An empty cell means that there is no option here, which is not worth a report.
    if (mainAndLink.empty()) return;

    enum Piece { kind, target, price, level, range, count };
    // Each step runs only when the one before it succeeded. A bad option is therefore reported
    // once, at the first part that fails, and testing the last result covers all three.
    const auto pieces = row.split(column, mainAndLink[0], ':', Piece::count);
    const auto prices = pieces ? row.split(column, pieces->at(price), '|', 2) : std::nullopt;
    const auto values = prices ? row.range(column, pieces->at(range)) : std::nullopt;
    if (!values) return;

    // For "s:damage:500|3:10:0.1~0.2" this stores level 10, 500 gold, 3 cash and the range 0.1 to
    // 0.2.
    if (auto option = readBonus(pieces->at(kind), pieces->at(target))) {
        option->range = *values;
        option->requiredLevel = parseInt(pieces->at(level));
        option->goldPrice = parseInt(prices->at(0));
        option->cashPrice = parseInt(prices->at(1));
        options.push_back(*option);
    }

    if (mainAndLink.size() < 2 || options.empty()) return;
    // A link needs two pieces only, as it has no price, level or range of its own.
    const auto link = row.split(column, mainAndLink[1], ':', 2);
    if (const auto linked = link ? readBonus(link->at(kind), link->at(target)) : std::nullopt) {
        options.back().linkedEffect = linked->effect;
        options.back().linkedSkill = linked->skill;
        options.back().linkedSkillRank = linked->skillRank;
    }
}

/// The row is kept, since the other tables and the saves know companions by their order.
void readPrice(const TableRow& row, HiredMan& companion) {
    const std::string& cell = row.text(CompanionColumn::price);
    // Reads the whole cell, since the number ends at the '|': "3000|20" gives 3000 gold here and
    // 20 cash below. A cell of "3000" keeps its gold price, while the missing cash part is
    // reported and stays 0.
    companion.goldPrice = parseInt(cell);
    // An empty cell leaves both prices at 0 without a report.
    if (cell.empty()) return;
    if (const auto prices = row.split(CompanionColumn::price, cell, '|', 2))
        companion.cashPrice = parseInt(prices->at(1));
}

void giveTraitToCompanions(const TableRow& row, HiredExpd& trait) {
    for (int column = TraitColumn::firstCompanion; column < row.size(); ++column) {
        // Column 4 belongs to companion 0 and column 7 to companion 3, so the columns must follow
        // the row order of the companion table.
        const std::size_t index = column - TraitColumn::firstCompanion;
        const std::string& mark = row.text(column);
        // Tested before the index, so that empty columns beyond the last companion pass without a
        // report.
        if (mark.empty()) continue;
        // Later columns lie beyond the last companion too, so the first such mark ends the row and
        // one report is enough. Traits given before it stay.
        if (index >= HiredMan::allHiredMen.size()) return row.report(column, "there is no such companion", mark);
        // Only a capital O gives the trait; other marks are ignored without a report.
        if (mark != "O") continue;

        // The link is stored on both sides, so a change here must keep the two lists in step.
        HiredMan::allHiredMen[index].traits.push_back(trait.trait);
        trait.companions.push_back(&HiredMan::allHiredMen[index]);
    }
}

/// Reads "group|percent" for an item, else "min~max|percent".
void readAreaReward(const TableRow& row, int column, ExpdAreaRewardType::Kind kind, HiredExpdArea& area) {
    // An empty cell has no pieces, so it is reported too and the area goes without this reward.
    const auto whatAndOdds = row.split(column, row.text(column), '|', 2);
    if (!whatAndOdds) return;

    // For "100~200|50" the probability is 50, and the amounts below become 100 and 200.
    ExpdAreaRewardType reward{.kind = kind, .probability = parseFloat(whatAndOdds->at(1))};
    if (kind == ExpdAreaRewardType::Kind::item) {
        // The text is kept as a format and not looked up here, because the group depends on a
        // level that is known only later.
        reward.itemGroupFormat = whatAndOdds->at(0);
    } else if (const auto amounts = row.split(column, whatAndOdds->at(0), '~', 2)) {
        reward.minAmount = parseInt(amounts->at(0));
        reward.maxAmount = parseInt(amounts->at(1));
    } else {
        // The split has already reported the amounts; leaving here keeps a reward without them out
        // of the list.
        return;
    }
    area.rewards.push_back(reward);
}

}  // namespace

void DataReader::loadHiredManReforge() {
    using Column = CompanionColumn;
    forEachRow("HiredManReforge.csv", Column::count, [](const TableRow& row) {
        // The index is the list's size before the push_back below, and so the place that this
        // companion will get.
        HiredMan companion{
            .index = static_cast<int>(HiredMan::allHiredMen.size()),
            .spawn = readSpawn(row),
            .iconName = row.text(Column::icon),
            .unlockTextId = row.text(Column::unlockTextId),
            .hiredAtStart = row.flag(Column::hired),
            .startingUpgrades = row.integer(Column::upgrades),
        };
        readPrice(row, companion);
        // Empty option cells add nothing, so a position in reforgeOptions does not tell the column
        // it came from.
        for (int column = Column::firstOption; column < Column::count; ++column) {
            readOption(row, column, companion.reforgeOptions);
        }
        // Reached even when the body, the price or an option was faulty: dropping the row would
        // shift the index of each companion after it.
        HiredMan::allHiredMen.push_back(std::move(companion));
    });
}

void DataReader::loadHiredExpd() {
    using Column = TraitColumn;
    // Only the four fixed columns are required; the companion columns may be absent.
    forEachRow("HiredExpd.csv", Column::firstCompanion, [](const TableRow& row) {
        // Builds the record inside the map, so that its address is final before pointers to it are
        // handed out. When a word is repeated the first row wins, and the later one gives no
        // traits.
        const auto [entry, isNew] = HiredExpd::allHiredMap.try_emplace(row.text(Column::word));
        if (!isNew) return;

        HiredExpd& trait = entry->second;
        trait.trait = Expd::strToVar(row.text(Column::word));
        trait.textId = row.text(Column::textId);
        trait.bonusPercent = row.integer(Column::bonusPercent);
        trait.requiredCount = row.integer(Column::requiredCount);
        giveTraitToCompanions(row, trait);
        // Ordered by enum value, whereas allHiredMap is ordered by word.
        HiredExpd::hiredMapSort.emplace(trait.trait, &trait);
    });
}

void DataReader::loadExpdArea() {
    using Column = AreaColumn;
    forEachRow("ExpdArea.csv", Column::count, [](const TableRow& row) {
        // An unknown word would read as the first area, which then could not find its own row.
        const std::string& name = row.text(Column::name);
        const ExpdArea::Type type = ExpdArea::strToVar(name);
        if (ExpdArea::varToStr(type) != name) return row.report(Column::name, "there is no such area", name);

        HiredExpdArea area{
            .name = name,
            .area = type,
            .textId = row.text(Column::textId),
            .minutes = row.integer(Column::minutes),
            .companionsNeeded = row.integer(Column::companionsNeeded),
        };
        // The order of these calls sets the order of the rewards. One that fails leaves no gap, so
        // readers must go by kind and not by position.
        readAreaReward(row, Column::item, ExpdAreaRewardType::Kind::item, area);
        readAreaReward(row, Column::gold, ExpdAreaRewardType::Kind::gold, area);
        readAreaReward(row, Column::cash, ExpdAreaRewardType::Kind::cash, area);

        const auto [entry, isNew] = HiredExpdArea::allHiredExpdAreaMap.emplace(area.name, area);
        // Points to the copy in the map, as the local area ends with this call. A repeated name is
        // left out, or the first record would be listed twice.
        if (isNew) HiredExpdArea::allHiredExpdAreaTimeMap.emplace(area.minutes, &entry->second);
    });
}

}  // namespace dusk
