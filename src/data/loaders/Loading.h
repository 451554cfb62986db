#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/ConditionLists.h"
#include "data/DataLog.h"
#include "data/DataReader.h"
#include "data/csv/TableRow.h"
#include "data/skills/ObjectTypeFilter.h"

namespace dusk {

// What the loaders share. Each loader names its table's columns in an enumeration that ends with `count`.

struct BaseObject;
struct BaseSkill;
struct ItemGroup;
struct SkillEffect;

/// Visits the rows of an enciphered table; see TableRow::forEach.
void forEachRow(const std::string& fileName, int neededCells, const TableRow::Visitor& visit);

/// Passes the result of a look-up on, and logs `message` with the arguments when it is null.
template <class Record, class... Args>
const Record* orReport(const Record* record, std::string_view message, const Args&... arguments) {
    if (!record) logDataError(message, arguments...);
    return record;
}

/// Reads a cell of "condition:name" entries, and appends `suffix` to each name. An entry with an unknown condition is
/// skipped, with `complaint` logged unless it is empty.
template <class Condition>
ConditionLists<Condition, std::string> readConditionLists(const TableRow& row, int column, const char* suffix,
                                                          std::string_view complaint) {
    ConditionLists<Condition, std::string> lists;
    for (const std::string& entry : row.list(column)) {
        const auto condition = Condition::strToVar(std::string_view(entry).substr(0, entry.find(':')));
        if (condition == Condition::none) {
            if (!complaint.empty()) logDataError(complaint);
        } else if (const auto pieces = row.split(column, entry, ':', 2)) {
            lists.add(condition, pieces->at(1) + suffix);
        }
    }
    return lists;
}

template <class Condition>
ConditionLists<Condition, std::string> readImages(const TableRow& row, int column) {
    return readConditionLists<Condition>(row, column, "", "이펙트이미지 (조건) 잘못입력");
}

template <class Condition>
ConditionLists<Condition, std::string> readSounds(const TableRow& row, int column) {
    return readConditionLists<Condition>(row, column, ".ogg", "이펙트사운드 (조건) 잘못입력");
}

/// A count of objects that come at once, or that stay alive, which `value`, a piece of the cell, gave. One beyond
/// mostObjectsAtOnce is reported and cut to it.
float cutToMostAtOnce(const TableRow& row, int column, float count, std::string_view value);
int cutToMostAtOnce(const TableRow& row, int column, int count, std::string_view value);
/// Reports that `value`, a piece of the cell, asks for more objects at once than mostObjectsAtOnce, and gets that many.
void reportCutToMostAtOnce(const TableRow& row, int column, std::string_view value);

/// Takes a word such as "-building" or "@hero" into the filter. False for a word with neither prefix.
bool readObjectType(std::string_view word, ObjectTypeFilter& filter);

/// The item group of a stage's reward, or null with a log line.
const ItemGroup* findRewardedGroup(const std::string& name, int stageNumber);

/// The names in effect and skill rows that can only be looked up once a later table is loaded.
struct PendingLinks {
    struct EffectRank {
        SkillEffect* effect;
        std::size_t index;
        TableRow row;
    };
    struct SkillRank {
        BaseSkill* skill;
        std::size_t index;
        std::vector<std::string> exceptObjects;
        std::vector<std::string> onlyObjects;
    };

    std::vector<EffectRank> effectRanks;
    std::vector<SkillRank> skillRanks;

    static PendingLinks& get();
};

/// Once the skills are loaded: what each effect aims at, and its children.
void linkEffectsToSkills();
/// Once the objects are loaded: what effects summon, and the objects that skills spare or are confined to.
void linkEffectsToObjects();
void linkSkillsToObjects();

}  // namespace dusk
