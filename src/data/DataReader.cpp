/*
 * Loads the game's tables into their global collections and empties them again. A file's text
 * comes from the assets or from a source set by the caller, is deciphered if need be, and is split
 * into lines that the loaders read row by row. One flag remembers whether the tables are in place,
 * so repeated loads cost nothing until an unload clears it. Callbacks and a file source have to be
 * set before loadData if they are to take part in that load.
 */
#include "data/DataReader.h"

#include <algorithm>

#include "data/Cipher.h"
#include "data/companions/HiredExpd.h"
#include "data/companions/HiredExpdArea.h"
#include "data/companions/HiredMan.h"
#include "data/items/Item.h"
#include "data/items/ItemGroup.h"
#include "data/loaders/Loading.h"
#include "data/objects/BaseObject.h"
#include "data/shop/CostumeEffect.h"
#include "data/shop/InAppPurchaseManager.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/skills/SkillEffect.h"
#include "data/stages/Background.h"
#include "data/stages/DefenceRegen.h"
#include "data/stages/StageRecord.h"
#include "data/stats/Coefficient.h"
#include "data/talents/Talent.h"
#include "data/text/GlobalString.h"
#include "engine/files/Files.h"

namespace dusk {
namespace {

// Either callback may be empty; loadData tests each before it calls it.
DataReader::Listener listener;
DataReader::FileSource fileSource;
bool tablesAreLoaded = false;

std::string readFile(const std::string& fileName) {
    // A source that has been set replaces the assets altogether, with no falling back to them. A
    // missing asset reads as an empty text, not as a failure.
    return fileSource ? fileSource(fileName) : files::readAsset(fileName).value_or("");
}

// Does not look at the flag itself; loadData keeps the tables from being read twice.
void loadTables() {
    DataReader::loadGlobalString();
    DataReader::loadInApp();
    DataReader::loadCoefficient();
    DataReader::loadProjectileObject();
    DataReader::loadSkillEffect();
    DataReader::loadBaseSkill();
    DataReader::loadHeroSkill();
    DataReader::loadBaseObject();
    DataReader::loadTalentTree();
    DataReader::loadItem();
    DataReader::loadHiredManReforge();
    DataReader::loadStage();
    DataReader::loadDungeonStage();
    DataReader::loadDefenceStage();
    DataReader::loadBackground();
    DataReader::loadCostumeEffect();
    DataReader::loadHiredExpd();
    DataReader::loadExpdArea();
    DataReader::loadDefenceRegen();
}

// Assigns a freshly built value to each argument in turn, so tables of different types can be
// emptied in one call. Each type needs a default constructor and assignment.
template <class... Tables>
void reset(Tables&... tables) {
    ((tables = Tables()), ...);
}

}  // namespace

void DataReader::setListener(Listener newListener) {
    listener = std::move(newListener);
}

void DataReader::setFileSource(FileSource source) {
    // Affects later reads only. Tables already in place stay as they are until unloadData and
    // another loadData.
    fileSource = std::move(source);
}

void DataReader::loadData() {
    if (!tablesAreLoaded) {
        // Set before the reading starts, so a loadData called from the tablesLoaded callback does
        // not load everything a second time.
        tablesAreLoaded = true;
        loadTables();
        if (listener.tablesLoaded) listener.tablesLoaded();
    }
    // Called on every loadData, even when the tables were there already, whereas tablesLoaded is
    // called only after an actual load.
    if (listener.loadingEnded) listener.loadingEnded();
}

void DataReader::unloadData() {
    // From here on the next loadData reads every table anew. A collection missing from the resets
    // below would carry its old rows into that load.
    tablesAreLoaded = false;
    GlobalString::get().clear();
    // The purchase entries are reached through a pointer to the first, so they are overwritten in
    // place, one by one, with blank ones.
    std::fill_n(InAppPurchaseManager::sharedManager(), InAppPurchaseManager::entryCount, InAppData());
    reset(PendingLinks::get(), Coefficient::get(), Talent::loaded, CostumeEffect::allCostumeEffectMap);
    reset(BaseObject::allBaseObjectMap, BaseObject::allBaseProjectileMap);
    reset(SkillEffect::allSkillEffectMap, BaseSkill::allBaseSkillMap, HeroSkill::heroSkillList);
    reset(Item::allItemMap, Item::enchantGroupMap, Item::pItemArray);
    reset(ItemGroup::allItemGroupMap, ItemGroup::fieldDropGroup, ItemGroup::stageChioceGroup,
          ItemGroup::dungeonDropGroup, ItemGroup::cashBoxGroup, ItemGroup::timeItemGroup, ItemGroup::cashItemGroup);
    reset(StageRecord::normalStages, StageRecord::dungeonFloors, StageRecord::defenceStages);
    reset(Background::allBackgroundMap, DefenceRegen::allDefenceRegenMultimap);
    reset(HiredMan::allHiredMen, HiredExpd::allHiredMap, HiredExpd::hiredMapSort);
    reset(HiredExpdArea::allHiredExpdAreaMap, HiredExpdArea::allHiredExpdAreaTimeMap);
}

void DataReader::openCsvFiles(Lines& lines, const std::string& fileName) {
    openFiles(lines, readFile(fileName));
}

void DataReader::openEncryptedCsvFiles(Lines& lines, const std::string& fileName) {
    // A copy of its own, because deciphering overwrites the bytes.
    std::string bytes = readFile(fileName);
    decryptXXTEA(bytes);
    openFiles(lines, bytes);
}

void DataReader::loadGlobalString() {
    constexpr int idColumn = 0;
    // Column 1 is not read here. The texts begin at column 2, one column per language in the order
    // of Global::Type.
    constexpr int firstLanguage = 2;
    const std::string fileName = "globalstring.csv";

    Lines lines;
    openCsvFiles(lines, fileName);
    // The width passed reaches just past the last language: with three languages it is 5, for
    // columns 0 to 4.
    TableRow::forEach(lines, fileName, firstLanguage + Global::count, [](const TableRow& row) {
        for (int language = 0; language < Global::count; ++language) {
            GlobalString::get().insertString(Global::Type(language), row.text(idColumn),
                                             row.text(firstLanguage + language));
        }
    });
}

void DataReader::loadCoefficient() {
    forEachRow("Level.csv", 0, [](const TableRow& row) {
        // The file may hold more levels than the game uses; rows beyond the highest are skipped.
        if (row.ordinal() > Coefficient::maxLevel) return;

        Coefficient::Row values;
        // The row is filled completely before it is stored under its ordinal.
        for (int column = 0; column < Coefficient::columnCount; ++column) values[column] = row.number(column);
        Coefficient::get().setRow(row.ordinal(), values);
    });
}

}  // namespace dusk
