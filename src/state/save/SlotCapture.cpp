// From the live game to a slot's dictionary. The keys are set in the order in which the file lists them.

#include <charconv>
#include <ctime>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "data/items/EnchantGroup.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Clock.h"
#include "engine/core/Saturate.h"
#include "state/FreeReward.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"
#include "state/items/ExItem.h"
#include "state/save/SlotFormat.h"
#include "state/save/SlotKeys.h"
#include "state/talents/TalentTree.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk::slotFormat {
namespace {

// Digits after the point that `decimal` writes, so 0.5 becomes "0.500000", and anything finer than
// a millionth is rounded off when a stat is saved.
constexpr int statDecimals = 6;

/// Of an integer, a flag or an enumerator.
template <class T>
std::string number(T value) {
    // The cast is what lets scoped enumerators through, which `std::to_string` does not take. A
    // flag becomes "1" or "0".
    return std::to_string(static_cast<std::int64_t>(value));
}

// Levels and currencies are floats in the live game, but the restoring side reads them with
// `asInt`, so they are written as integers.
std::string wholePart(float value) {
    return number(toInt(value));
}

std::string decimal(float value) {
    // The longest finite float needs a sign, 39 digits, the point and 6 decimals, 47 characters in
    // all, so the conversion cannot run out of room. `to_chars` ignores the locale and writes a
    // point even where the system uses a comma.
    char text[64];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, statDecimals).ptr};
}

std::string localTime(const char* format) {
    const std::time_t now = clocks::wall();
    std::tm local{};
    std::ostringstream text;
    // If the conversion to local time fails, nothing is written and the answer is an empty text.
    if (localtime_r(&now, &local)) text << std::put_time(&local, format);
    return text.str();
}

// Serves both as a complete entry with one key and as the start of a longer one.
PlistDict entryWith(const char* key, std::string value) {
    PlistDict entry;
    entry.set(key, std::move(value));
    return entry;
}

/// What `describe` makes of each element; an element for which it answers a null value is left out.
template <class Range, class Describe>
PlistArray listOf(const Range& elements, Describe describe) {
    PlistArray list;
    list.reserve(std::size(elements));
    for (const auto& element : elements) {
        // Whatever `describe` returns is turned into a `PlistValue` here, so it may answer a
        // dictionary, a text or null. Leaving out nulls moves later elements forward, which
        // matters for lists that are read back by position.
        PlistValue entry = describe(element);
        if (!entry.isNull()) list.push_back(std::move(entry));
    }
    return list;
}

// Attributes are stored by name, not by enumerator, and `readStats` turns the name back with
// `strToVar`. The key names are parameters because costume bonuses use a different pair from the
// other stat lists.
PlistArray statList(const StatMap& stats, const char* nameKey, const char* valueKey) {
    return listOf(stats, [=](const auto& stat) {
        PlistDict entry = entryWith(nameKey, Stat::varToStr(stat.first));
        entry.set(valueKey, decimal(stat.second));
        return entry;
    });
}

PlistDict costumeEntry(const CostumeItem& costume) {
    PlistDict entry;
    entry.set(slotKey::costumeName, costume.name);
    entry.set(slotKey::purchased, number(costume.bought));
    entry.set(slotKey::costumeWorn, number(costume.worn));
    entry.set(slotKey::seenBonusCount, number(costume.seenBonusCount));
    entry.set(slotKey::costumeBonuses, statList(costume.bonusValues, slotKey::bonusName, slotKey::bonusValue));
    return entry;
}

// Both `group` and `reference` must be set, since their names are how `readEnchants` finds them
// again. Of the chosen attributes only the names are stored, without any value.
PlistDict enchantEntry(const ExEnchantReference& choice) {
    const auto nameEntry = [](Stat::Att attribute) { return entryWith(slotKey::statName, Stat::varToStr(attribute)); };

    PlistDict entry;
    entry.set(slotKey::enchantGroup, choice.group->name);
    entry.set(slotKey::enchantType, choice.reference->name);
    entry.set(slotKey::enchantStats, listOf(choice.attributes, nameEntry));
    return entry;
}

PlistDict itemEntry(const ExItem* item) {
    PlistDict entry;
    entry.set(slotKey::itemId, item->name);
    // This is the item's whole level, from which `readItem` later subtracts the level of the
    // definition. An item saved at 12 whose definition says 10 comes back with a bonus of 2.
    entry.set(slotKey::itemLevel, number(item->level));
    entry.set(slotKey::enchantName, item->enchantName);
    // On loading, the cell goes to the inventory together with whether the state is `worn`.
    entry.set(slotKey::itemCell, number(item->position));
    entry.set(slotKey::itemState, number(item->state));
    entry.set(slotKey::enchants, listOf(item->enchantChoices, enchantEntry));
    entry.set(slotKey::itemStats, statList(item->baseAttributes, slotKey::statName, slotKey::statValue));
    return entry;
}

PlistValue spellEntry(const HeroSkill& spell) {
    // An entry of the book without a skill has no name to be found by later, so it answers null
    // and `listOf` drops it.
    if (!spell.skill) return {};

    PlistDict entry;
    entry.set(slotKey::skillId, spell.skill->name);
    entry.set(slotKey::equippedIndex, number(spell.equippedSlot));
    entry.set(slotKey::unlocked, number(spell.owned));
    entry.set(slotKey::skillRank, number(spell.level));
    return entry;
}

PlistDict companionEntry(const CpHiredMan& companion) {
    PlistDict entry;
    entry.set(slotKey::companionId, companion.uniqueId());
    entry.set(slotKey::purchased, number(companion.hired));
    entry.set(slotKey::unlocked, number(companion.unlocked));
    entry.set(slotKey::rolledValues, statList(companion.rolledValues, slotKey::statName, slotKey::statValue));
    entry.set(slotKey::seenOptionCount, number(companion.availableOptions));
    entry.set(slotKey::equippedIndex, number(companion.slot));
    // The flag is stored apart from the expedition parties. `restoreExpeditions` compares the two
    // and clears it for a companion who is in no party.
    entry.set(slotKey::onExpedition, number(companion.onExpedition));
    entry.set(slotKey::level, wholePart(companion.stat(Stat::level)));
    entry.set(slotKey::exp, wholePart(companion.stat(Stat::exp)));
    return entry;
}

PlistValue talentEntry(const TalentItem* rank) {
    // A chosen rank without an effect gives null and so leaves no entry.
    return rank->effect ? entryWith(slotKey::talentId, rank->getUniqueId()) : PlistValue();
}

// A stage has no name or number in its entry: its position in the list identifies it. This
// function must therefore answer a dictionary for every stage, or the states after a gap would go
// to the wrong stages.
PlistDict stageEntry(const Stage& stage) {
    return entryWith(slotKey::stageState, number(stage.progress));
}
// Read back by position too, so even an unset point needs its entry.
PlistDict continueEntry(int floor) {
    return entryWith(slotKey::continuePoint, number(floor));
}

PlistDict expeditionEntry(const CpExpdArea& area) {
    // An empty place in the party gives null, so a party of A, nobody and B is saved as A and B.
    const auto idOf = [](const CpHiredMan* member) { return member ? member->uniqueId() : PlistValue(); };

    PlistDict entry;
    entry.set(slotKey::expeditionArea, number(area.area));
    entry.set(slotKey::finishTime, number(area.finishTime));
    entry.set(slotKey::expeditionState, number(area.state));
    // Synergies and party are lists of bare texts, not of dictionaries, which is why they are not
    // read with `forEachEntry`.
    entry.set(slotKey::synergies, listOf(area.synergyTypes, number<Expd::Type>));
    entry.set(slotKey::expeditionParty, listOf(area.companions, idOf));
    return entry;
}

void capturePlayer(PlistDict& slot, const GameObject& hero) {
    slot.set(slotKey::level, wholePart(hero.stat(Stat::level)));
    slot.set(slotKey::exp, wholePart(hero.stat(Stat::exp)));
    slot.set(slotKey::gold, wholePart(hero.stat(Stat::gold)));
    slot.set(slotKey::cash, wholePart(hero.stat(Stat::cash)));
    slot.set(slotKey::costumes, listOf(hero.costumes, costumeEntry));
    slot.set(slotKey::items, listOf(hero.inventory.items(), itemEntry));
    // The book, the companions and the talents are global, not part of the hero, so this reads the
    // live game beyond `hero`.
    slot.set(slotKey::skills, listOf(HeroSkill::heroSkillList, spellEntry));
    slot.set(slotKey::partySize, number(HiredManManager::get().partySize()));
    slot.set(slotKey::companions, listOf(HiredManManager::get().companions(), companionEntry));
    slot.set(slotKey::talents, listOf(TalentTree::get().chosen(), talentEntry));
}

void captureStages(PlistDict& slot, const World& world) {
    const StageManager& stages = *StageManager::get();
    slot.set(slotKey::stages, listOf(stages.normalStages, stageEntry));
    slot.set(slotKey::dungeonFloors, listOf(stages.dungeonFloors, stageEntry));
    slot.set(slotKey::defenceStages, listOf(stages.defenceStages, stageEntry));
    slot.set(slotKey::continuePoints, listOf(world.dungeonContinue, continueEntry));
    slot.set(slotKey::bestDungeon, number(world.bestDungeon));
    slot.set(slotKey::dungeonFloor, number(world.dungeonFloor));

    const Stage* selected = world.selectedStage;
    // Without a selected stage the kind is written as normal and the number is left out.
    // `restoreSelection` then finds no stage to select and leaves the selection alone.
    slot.set(slotKey::selectedStageKind, number(selected ? selected->kind : StageKind::normal));
    if (selected) {
        const bool normal = selected->kind == StageKind::normal;
        // Only for a normal stage does this number decide what is selected on loading. For the
        // other kinds the place comes from `dungeonFloor` or `lastDefence`, and the number just
        // keeps the world's own value.
        slot.set(slotKey::selectedStageNumber, number(normal ? selected->number : world.selectedStageNumber));
    }
    slot.set(slotKey::lastDefence, number(world.lastDefence));
    slot.set(slotKey::bestDefence, number(world.bestDefence));
}

}  // namespace

PlistDict capture() {
    const World& world = *World::get();
    // Zero stands for a reward time that was never set. It is set to the present in the live game
    // as well, not only in the slot, so that both go on from the same moment.
    if (freeRewardTime == 0) freeRewardTime = static_cast<std::uint32_t>(clocks::wall());

    PlistDict slot;
    // `isLoadable` refuses a dictionary in which this flag is not set.
    slot.set(slotKey::made, number(true));
    capturePlayer(slot, *world.hero);
    captureStages(slot, world);
    slot.set(slotKey::expeditions, listOf(ExpdManager::get().areas(), expeditionEntry));
    slot.set(slotKey::rewardTime, number(freeRewardTime));
    slot.set(slotKey::lastPlayDate, localTime("%Y-%m-%d"));
    slot.set(slotKey::lastPlayTime, localTime("%H:%M:%S"));
    return slot;
}

}  // namespace dusk::slotFormat
