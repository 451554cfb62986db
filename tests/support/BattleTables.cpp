/*
 * Turns short "name=value" lists into complete table lines and feeds them to the game's own
 * loader. Each row starts as a copy of its table's column defaults, takes the named cells and is
 * stored as text under its file name. `load` completes a copy with default rows, then serves every
 * requested file from memory through `text`, so no table has to exist on disk.
 */
#include "support/BattleTables.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Cipher.h"
#include "data/DataReader.h"
#include "data/stats/Coefficient.h"
#include "state/Rules.h"
#include "world/World.h"

namespace dusk {

namespace {

// The columns after the first, as "name" or "name=default".
constexpr std::string_view effectColumns =
    "nameId, descriptionId, images, sounds, stack, type=instant, attribute=magical, target=enemy, sureHit=true, "
    "duplicate, prob=1, stat=takenDamage, part=add, children, minValue, maxValue, criticalProb, criticalProduct, "
    "durationTime, tickTime, tickCount, shield, activeCount=-1, absorbValue, innerCoolTime, extras";
// The order of names is the order of cells in the written line, so a name may not be moved or
// dropped on its own. Each piece but the last ends in ", " because the joined literals are split
// at that separator.
constexpr std::string_view skillColumns =
    "nameId, icon, notes, unused, images, sounds, actsUnder, rankCount, gold, cash, attribute=magical, image, "
    "active=direct, target=enemy, search=distance:ascending, reset, kind=single, sureHit=false, prob=1, range=50, "
    "demandMana, targetNum=1, coolTime=1, castingTime, channelingTime, channelingStartTime, channelingCount, hitTime, "
    "finishTime, recoverTime, delayTime, children, extras, projectile, effects";
constexpr std::string_view projectileColumns =
    "effectFile, images, sounds, speed=150, accel, size=2, kind=single, targetNum=1, range, height, groundType, "
    "delay, hits=1, highAngle, next, extras";
constexpr std::string_view objectColumns =
    "textId, level=1, grade=1, effectFile, imageScale=1, images, sounds, type=normal, immune, life=1, damage=1, "
    "maxMana=100, speed=30, size=10, exp=1, skills, sight=300, ai=normal, passives, hitRate=1, dodge, "
    "physicalTaken=1, resist, magicalTaken=1, critRate, extras";
constexpr std::string_view stageColumns =
    "textId, background, music, level=1, crystalLife=1, rewards, goldMin, goldMax, victory=killNum:1000000, "
    "length=1000, xOffset";

// Width of the header line that `text` puts before the rows. It exceeds the longest column list, a
// skill's 36 cells with its name.
constexpr int headerCells = 60;

struct Cell {
    std::string name;
    std::string value;
};

// Splits at ", " and then at the first "=". A name without "=" gets an empty value, which is how
// columns without a default stay blank.
std::vector<Cell> parseCells(std::string_view text) {
    std::vector<Cell> cells;
    while (!text.empty()) {
        const std::string_view entry = text.substr(0, text.find(", "));
        // Skips the entry and its separator, clamped for the last entry: "type=hero, speed=60"
        // loses 11 characters, then the remaining 8.
        text.remove_prefix(std::min(entry.size() + 2, text.size()));
        const std::string_view name = entry.substr(0, entry.find('='));
        cells.push_back({std::string(name), std::string(entry.substr(std::min(name.size() + 1, entry.size())))});
    }
    return cells;
}

// Overwrites a known column, or else appends "name:value" to the extras, separated by spaces: a=1
// and b=2 become "a:1 b:2". Naming "extras" itself replaces whatever was gathered before it.
void setCell(std::vector<Cell>& row, const std::string& name, const std::string& value) {
    if (name == "value") {
        setCell(row, "minValue", value);
        setCell(row, "maxValue", value);
        return;
    }
    const auto find = [&row](std::string_view wanted) {
        return std::find_if(row.begin(), row.end(), [wanted](const Cell& cell) { return cell.name == wanted; });
    };
    if (const auto cell = find(name); cell != row.end()) {
        cell->value = value;
    } else {
        // A table without an "extras" column, such as the stages, ends up with the index past the
        // last cell here, and `at` throws std::out_of_range.
        std::string& extras = row.at(find("extras") - row.begin()).value;
        extras += fmt::format("{}{}:{}", extras.empty() ? "" : " ", name, value);
    }
}

// Cells come out in column order, whatever order the caller named them in. An object "dummy"
// without cells begins "dummy,,1,1,,1".
std::string buildRow(std::string_view first, std::string_view columns, std::string_view cells) {
    std::vector<Cell> row = parseCells(columns);
    for (const Cell& cell : parseCells(cells)) setCell(row, cell.name, cell.value);

    std::string line(first);
    for (const Cell& cell : row) line += "," + cell.value;
    return line;
}

}  // namespace

void BattleTables::effect(std::string_view name, std::string_view cells) {
    row("SkillEffect.csv", buildRow(name, effectColumns, cells));
}

void BattleTables::skill(std::string_view name, std::string_view cells) {
    row("BaseSkill.csv", buildRow(name, skillColumns, cells));
}

void BattleTables::projectile(std::string_view name, std::string_view cells) {
    row("Projectile.csv", buildRow(name, projectileColumns, cells));
}

void BattleTables::object(std::string_view name, std::string_view cells) {
    row("BaseObject.csv", buildRow(name, objectColumns, cells));
}

// Spawns follow the last stage column as further cells; without any, the line ends in one empty
// cell.
void BattleTables::stage(int number, std::string_view cells, const std::vector<std::string>& spawns) {
    row("Stage.csv",
        fmt::format("{},{}", buildRow(std::to_string(number), stageColumns, cells), fmt::join(spawns, ",")));
}

void BattleTables::spell(std::string_view skillName, int slot) {
    // `spell("sHit", 2)` writes "sHit,,,1,2".
    row("HeroSkill.csv", fmt::format("{},,,1,{}", skillName, slot));
}

void BattleTables::row(const std::string& fileName, std::string line) {
    files_[fileName].push_back(std::move(line));
}

// Without a first cell this asks only whether the file has an entry. Otherwise the whole first
// cell must match, so "hero" does not find "hero01".
bool BattleTables::has(const std::string& fileName, std::string_view firstCell) const {
    const auto file = files_.find(fileName);
    if (file == files_.end()) return false;
    return firstCell.empty() || std::any_of(file->second.begin(), file->second.end(), [&](const std::string& line) {
               return line.substr(0, line.find(',')) == firstCell;
           });
}

void BattleTables::addDefaults() {
    if (!has("BaseObject.csv", "hero01")) object("hero01", "type=hero, speed=60");
    if (!has("BaseObject.csv", "dummy")) object("dummy");
    // A stage of any number suppresses the default one, and likewise a single level row suppresses
    // all the default levels.
    if (!has("Stage.csv")) stage(1);
    if (!has("Level.csv")) {
        files_["Level.csv"].assign(Coefficient::maxLevel, "0,100,10,200,15,10,0,0,100,0,5,1,1000,20,10,100,0");
    }
}

// A file without rows still yields its header line, so the loader gets an empty table rather than
// no data.
std::string BattleTables::text(const std::string& fileName) const {
    std::string bytes = fmt::format("{}\n", fmt::join(std::vector<char>(headerCells, 'h'), ","));
    if (has(fileName)) bytes += fmt::format("{}\n", fmt::join(files_.at(fileName), "\n"));
    if (fileName != "globalstring.csv") encryptXXTEA(bytes);
    return bytes;
}

void BattleTables::load() const {
    // Nothing of an earlier battle may outlive the records that it points at.
    if (World::get()->hero) World::get()->discardPlayer();
    DataReader::unloadData();

    // The defaults go into a copy, so rows added to this object after a load can still take their
    // place in the next one.
    BattleTables complete = *this;
    complete.addDefaults();
    DataReader::setFileSource([&complete](const std::string& fileName) { return complete.text(fileName); });
    connectRules();
    DataReader::loadData();
    // The source refers to the local `complete`, so it must be taken out before this function
    // returns.
    DataReader::setFileSource({});
}

}  // namespace dusk
