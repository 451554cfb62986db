/*
 * Turns cells given by column name into complete CSV texts and hands them to DataReader as its
 * files. `layouts` fixes the order and the default of the columns; row() starts from those
 * defaults and overwrites what the caller names, while talents() and text() write their lines into
 * rows_ themselves. Settings for levels are kept apart until files() makes one row for each level.
 * install() encrypts the result for the loaders, and load() also runs them.
 */
#include "support/TestTables.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/Cipher.h"
#include "data/DataReader.h"
#include "data/stats/Coefficient.h"
#include "data/text/Global.h"

namespace dusk {
namespace {

/// Each table's columns in order, as "name" or "name=default".
const std::map<std::string, std::string> layouts = {
    {"globalstring", "id note ko en ja zhs zht de es fr pt"},
    {"InApp",
     "id group index note1 note2 isNew picture nameId descriptionId price reforgePrice spare1 spare2 effectKey"},
    {"Level",
     "level monsterLife=100 monsterDamage=10 companionLife=100 companionDamage=10 rewardExp=10 spare1 spare2 "
     "needExp=100 lifeRegen skillPoints itemStatPercent=100 heroLife=100 heroDamage=10 itemPrice=10 heroMana=100 "
     "spare3"},
    {"Projectile",
     "name effectFile images sounds speed=300 accel size=5 rangeType=single targetNum=1 range height groundType "
     "hitDelay hits=1 highAngle next extra"},
    {"SkillEffect",
     "name nameId descriptionId images sounds stackCount type=instant attribute=physical target=enemy sureHit "
     "duplicate prob=1 aim=takenDamage valuePart=add children minValue maxValue criticalProb criticalProduct "
     "durationTime tickTime tickCount shield activeCount=-1 absorbValue innerCoolTime extra"},
    {"BaseSkill",
     "name nameId icon notes note images sounds attributeFlags rankCount goldPrice cashPrice attribute=physical "
     "changeImage activeType=direct target=enemy searches=distance:ascending searchReset rangeType=single "
     "sureHit=false prob=1 range=50 demandMana targetNum=1 coolTime=1 castingTime channelingTime channelingStartTime "
     "channelingCount hitTime finishTime recoverTime delayTime children extra projectile effects"},
    {"HeroSkill", "skill note1 note2 requiredLevel=1 defaultSlot=-1"},
    {"BaseObject",
     "name textId level=1 grade=1 effectFile imageScale=1 images sounds type=normal immunities lifeFactor=1 "
     "damageFactor=1 maxMana=100 speed=50 size=10 expFactor=1 skills sightRange=300 aiType=normal passives hitRate=1 "
     "dodgeRate physicalTaken=1 resistRate magicalTaken=1 critRate extra"},
    {"TalentTree", "label cell1 cell2 cell3 cell4 cell5"},
    {"ItemReference",
     "group enchant=none rollCount=1 maxLife maxMana damage magical physical speedMod maxLifeMod maxManaMod "
     "manaRegenMod lifeRegenMod hitRate allReduceRate critRate haste coolHaste allDamageProduct critProduct effect"},
    {"Item",
     "name textId series=common image level=1 rank=common slot=weapon enchantGroups maxLife maxMana damage magical "
     "physical set2 set3 set4 set5 set6 set7"},
    {"ItemGroup",
     "name number=1 common=1 uncommon rare epic epic2 dungeon curse ancient abyss set_item1 note head feet chest hands "
     "weapon=1 legs finger"},
    {"HiredManReforge",
     "object icon unlockTextId hired=false upgrades interval=10 maxAlive=1 rate=1 price=100|10 option1 option2 "
     "option3 option4 option5 option6"},
    {"Stage",
     "number textId background=world1 music=battle level=1 crystalLife=1 rewards goldMin goldMax victory=killAll "
     "length=960 xOffset"},
    {"Dungeon",
     "number textId background=world1 music=battle level=1 rewards goldMin goldMax victory=killAll length=2000 xOffset "
     "reviveFee minions elites bosses minionCount eliteCount bossCount minionInterval=5 minionBudget=2 "
     "minionRateFactor=1 spare1 spare2"},
    {"Defence",
     "number level=1 wave1=1 wave2=1 wave3=1 wave4=1 wave5=1 wave6=1 wave7=1 wave8=1 wave9=1 wave10=1 wave11=1 "
     "wave12=1 wave13=1 wave14=1 wave15=1 exp goldMin goldMax firstClearItem repeatItem itemChoice"},
    {"Background", "name pieces spare1 x spare2 zOrder scrollFactor=1"},
    {"CostumeEffect", "name bonusCount"},
    {"HiredExpd", "trait textId bonusPercent=10 requiredCount=1"},
    {"ExpdArea", "name textId minutes=60 companionsNeeded=1 item=none|0 gold=100~100|100 cash=1~1|0"},
    {"DefenceRegen", "group levelValue object damageFactor=1 lifeFactor=1 extraLevel count=1 firstDelay"},
};

// Two lists of equal length: the default at an index belongs to the name at that index.
struct Layout {
    TestTables::Texts names;
    TestTables::Texts defaults;
};

Layout layoutOf(const std::string& table) {
    if (!layouts.contains(table)) throw std::invalid_argument("There is no table " + table);

    Layout layout;
    for (const std::string& column : StringVector(layouts.at(table), ' ')) {
        // "speed=300" gives the name speed and the default 300.
        const StringVector nameAndDefault(column, '=');
        layout.names.push_back(nameAndDefault.piece(0));
        layout.defaults.push_back(nameAndDefault.piece(1));
    }
    return layout;
}

// Puts a comma after each cell and then turns the last comma into the line break, so there has to
// be at least one cell. A cell with a comma or a line break is quoted: the cells a and b,c become
// a,"b,c".
std::string lineOf(const TestTables::Texts& cells) {
    std::string line;
    for (const std::string& cell : cells)
        line += cell.find_first_of(",\n") == cell.npos ? cell + "," : '"' + cell + "\",";
    line.back() = '\n';
    return line;
}

// Order counts: row() applies cells from first to last, so what is appended overrides an earlier
// cell of the same column.
void append(TestTables::Cells& cells, const TestTables::Cells& more) {
    cells.insert(cells.end(), more.begin(), more.end());
}

}  // namespace

// "value=5, fly:40, slow" becomes minValue 5, maxValue 5 and extra "fly:40 slow". Commas split
// first, so a value in this form cannot hold one. Only the spaces before an entry are dropped.
TestTables::Cells::Cells(const std::string& text) {
    std::string extra;
    for (std::string entry : StringVector(text, ',')) {
        // For a blank entry the search finds nothing and the whole entry is erased; it then adds
        // nothing to `extra`.
        entry.erase(0, entry.find_first_not_of(' '));
        const std::size_t equals = entry.find('=');
        if (equals == entry.npos) {
            extra += extra.empty() || entry.empty() ? entry : " " + entry;
        } else if (entry.starts_with("value=")) {
            for (const char* column : {"minValue", "maxValue"}) emplace_back(column, entry.substr(equals + 1));
        } else {
            // Splits at the first "=", so any later one stays in the value.
            emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
        }
    }
    // Comes last, so in row() these loose entries replace an "extra=" given in the same text.
    if (!extra.empty()) emplace_back("extra", extra);
}

// Looks only at rows already added. What raw(), levels() and level() store lies elsewhere and is
// not seen.
bool TestTables::has(const std::string& table, const std::string& key) const {
    if (!rows_.contains(table)) return false;
    const std::vector<Texts>& rows = rows_.at(table);
    return std::any_of(rows.begin(), rows.end(),
                       [&key](const Texts& row) { return key.empty() || row.front() == key; });
}

TestTables& TestTables::row(const std::string& table, const std::string& key, const Cells& cells, const Texts& tail) {
    // Starts as a full row of defaults, so columns that no cell names still have their place in
    // the line.
    auto [names, values] = layoutOf(table);
    values.front() = key;
    for (const Cell& cell : cells) {
        const auto name = std::find(names.begin(), names.end(), cell.column);
        // Throws before rows_ is touched, so a misspelt column leaves the tables as they were.
        if (name == names.end()) throw std::invalid_argument(table + " has no column " + cell.column);
        values[name - names.begin()] = cell.text;
    }
    // The tail starts right after the last named column: a costume's bonuses, for example, begin
    // in the third cell, behind name and bonusCount.
    values.insert(values.end(), tail.begin(), tail.end());
    rows_[table].push_back(values);
    return *this;
}

TestTables& TestTables::stage(int number, const Cells& cells, const Texts& spawns) {
    return row("Stage", format(number), cells, spawns);
}

TestTables& TestTables::dungeon(int number, const Cells& cells) {
    return row("Dungeon", format(number), cells);
}

TestTables& TestTables::defence(int number, const Cells& cells) {
    return row("Defence", format(number), cells);
}

TestTables& TestTables::defenceWave(int group, const Cells& cells) {
    return row("DefenceRegen", format(group), cells);
}

TestTables& TestTables::product(int group, int index, Cells cells) {
    // Appended last, so the two arguments win over a group or index in `cells`. The row's id is
    // its place in the table, counted from 1.
    append(cells, {{"group", group}, {"index", index}});
    return row("InApp", format(rows_["InApp"].size() + 1), cells);
}

TestTables& TestTables::costume(const std::string& name, const Texts& bonuses) {
    return row("CostumeEffect", name, {{"bonusCount", bonuses.size()}}, bonuses);
}

TestTables& TestTables::talents(const std::vector<Texts>& rows, const std::string& baseSkill,
                                const std::string& passive) {
    std::vector<Texts>& lines = rows_["TalentTree"];
    // Assigns instead of adding, so a second call replaces the whole tree.
    lines = {{"name", "talents"}, {"baseSkill", baseSkill}, {"passive", passive}};
    for (Texts cells : rows) {
        cells.insert(cells.begin(), "row");
        lines.push_back(cells);
    }
    constexpr int lineCount = 9;
    // Brings the table to nine lines: three heads and six rows. Two rows given make five lines,
    // and four bare "row" lines follow; rows beyond the sixth are cut off.
    lines.resize(lineCount, {"row"});
    return *this;
}

TestTables& TestTables::text(const std::string& id, const std::string& text) {
    Texts cells = {id, ""};
    // One copy per language, so Global::count has to match the language columns that follow id and
    // note in the layout.
    cells.insert(cells.end(), Global::count, text);
    rows_["globalstring"].push_back(cells);
    return *this;
}

TestTables& TestTables::levels(const Cells& cells) {
    append(everyLevel_, cells);
    return *this;
}

TestTables& TestTables::level(int level, const Cells& cells) {
    append(singleLevels_[level], cells);
    return *this;
}

TestTables& TestTables::raw(const std::string& table, std::string text) {
    rawTexts_[table] = std::move(text);
    return *this;
}

std::map<std::string, std::string> TestTables::files() const {
    // The level rows go into a copy, which keeps this method const and stops a second call from
    // adding them twice.
    TestTables complete = *this;
    for (int level = 1; level <= Coefficient::maxLevel; ++level) {
        // From the general to the particular, as the last cell wins. With heroLife 200 in levels()
        // and 500 in level(3), level 3 gets 500 and the others 200.
        Cells cells = {{"skillPoints", level}};
        append(cells, everyLevel_);
        append(cells, complete.singleLevels_[level]);
        complete.row("Level", format(level), cells);
    }

    std::map<std::string, std::string> texts;
    for (const auto& [table, rows] : complete.rows_) {
        std::string& text = texts[table + ".csv"] = lineOf(layoutOf(table).names);
        for (const Texts& cells : rows) text += lineOf(cells);
    }
    // Comes after the built tables, so a raw text replaces the one of the same name. Its name is
    // not checked against the layouts.
    for (const auto& [table, text] : rawTexts_) texts[table + ".csv"] = text;
    return texts;
}

void TestTables::install() const {
    std::map<std::string, std::string> stored = files();
    for (auto& [name, bytes] : stored) {
        // The string table is handed over as plain text, unlike the others.
        if (name != "globalstring.csv") encryptXXTEA(bytes);
    }
    // The source holds its own copy of the texts, so it outlives this object. A file that is not
    // among them reads as empty instead of coming from the assets.
    DataReader::setFileSource(
        [stored](const std::string& name) { return stored.contains(name) ? stored.at(name) : ""; });
}

void TestTables::load() const {
    DataReader::unloadData();
    install();
    DataReader::loadData();
}

// Fifteen significant digits without trailing zeros: 7 gives "7" and 0.1 gives "0.1". A float
// shows its rounding, so 0.1f gives "0.100000001490116". From 1e15 on the exponent form appears.
std::string TestTables::format(double number) {
    return fmt::format("{:.15g}", number);
}

}  // namespace dusk
