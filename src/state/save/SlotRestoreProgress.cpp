// From a slot's dictionary to the live stages, expeditions and free reward.

#include <algorithm>

#include "engine/core/Saturate.h"
#include "state/FreeReward.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"
#include "state/save/SlotFormat.h"
#include "state/save/SlotKeys.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk::slotFormat {
namespace {

std::uint32_t timeOf(const PlistValue& value) {
    // Read as 64 bits, because a time may exceed the largest int: 3000000000 is above 2147483647
    // but still fits 32 unsigned bits.
    return toInt<std::uint32_t>(static_cast<double>(value.asInt64()));
}

/// For an enumeration that counts from 0.
template <class Enum>
Enum enumUpTo(const PlistValue& value, Enum last) {
    // A number outside the enumeration goes to the nearest end, so -4 becomes the first enumerator
    // and 99 becomes `last`.
    return static_cast<Enum>(std::clamp(value.asInt(), 0, static_cast<int>(last)));
}

/// A place in the list, or `World::noStage`.
int indexIn(const std::vector<Stage>& stages, const PlistValue& value) {
    // With three stages, 7 becomes 2, the last index.
    return std::clamp(value.asInt(), World::noStage, static_cast<int>(stages.size()) - 1);
}

/// The number of a stage of the list, or 0.
int numberIn(const std::vector<Stage>& stages, const PlistValue& value) {
    // Counts from 1, so with three stages 7 becomes 3, and an empty list leaves only 0.
    return std::clamp(value.asInt(), 0, static_cast<int>(stages.size()));
}

void restoreStates(std::vector<Stage>& stages, const PlistValue& list) {
    const PlistArray& entries = list.asArray();
    // Entries belong to stages by position. If the game has ten stages and the slot eight, the
    // last two keep their state from `resetProgress`; surplus entries are ignored.
    for (std::size_t i = 0; i < std::min(stages.size(), entries.size()); ++i) {
        stages[i].progress = enumUpTo(entries[i].asDict()[slotKey::stageState], StageProgress::locked);
    }
}

void restoreStages(const PlistDict& slot, World& world, StageManager& stages) {
    stages.resetProgress();
    restoreStates(stages.normalStages, slot[slotKey::stages]);
    restoreStates(stages.dungeonFloors, slot[slotKey::dungeonFloors]);
    restoreStates(stages.defenceStages, slot[slotKey::defenceStages]);

    world.dungeonFloor = indexIn(stages.dungeonFloors, slot[slotKey::dungeonFloor]);
    world.bestDungeon = numberIn(stages.dungeonFloors, slot[slotKey::bestDungeon]);
    world.lastDefence = indexIn(stages.defenceStages, slot[slotKey::lastDefence]);
    world.bestDefence = numberIn(stages.defenceStages, slot[slotKey::bestDefence]);

    const PlistArray& points = slot[slotKey::continuePoints].asArray();
    // Filled first, so that points which the slot does not list are unset and not left from the
    // previous game.
    world.dungeonContinue.fill(World::noStage);
    for (std::size_t i = 0; i < std::min(world.dungeonContinue.size(), points.size()); ++i) {
        world.dungeonContinue[i] = indexIn(stages.dungeonFloors, points[i].asDict()[slotKey::continuePoint]);
    }
}

void restoreSelection(const PlistDict& slot, World& world, StageManager& stages) {
    // Stored for every kind of stage, though only a normal selection uses it below.
    world.selectedStageNumber = numberIn(stages.normalStages, slot[slotKey::selectedStageNumber]);

    const auto kind = static_cast<StageKind>(slot[slotKey::selectedStageKind].asInt());
    // Stays like this for a kind that no case names, and the selection is then left as it was.
    int index = World::noStage;
    switch (kind) {
        // From a number to an index: stage 5 is at index 4, and 0, for no stage, gives -1, which
        // the test below rejects.
        case StageKind::normal: index = world.selectedStageNumber - 1; break;
        // This and the next case use places that `restoreStages` has already brought into range,
        // so it must run first.
        case StageKind::dungeon: index = world.dungeonFloor; break;
        case StageKind::defence: index = world.lastDefence; break;
    }
    // Points into the stage manager's own list, so the pointer holds only while that list is not
    // resized.
    if (index >= 0) world.selectedStage = &stages.stagesOf(kind)[index];
}

bool isDispatched(const CpHiredMan* companion) {
    // Looks through the parties of all areas, not at the companion's own flag, which may disagree
    // with them.
    return std::ranges::any_of(ExpdManager::get().areas(), [companion](const CpExpdArea& area) {
        return std::ranges::count(area.companions, companion) > 0;
    });
}

void restoreSynergies(CpExpdArea& area, const PlistArray& traits) {
    // An empty list in the slot leaves the synergies that the area already has.
    if (!traits.empty()) area.clearSynergy();
    for (const PlistValue& entry : traits) {
        const int trait = entry.asInt();
        const bool room = std::ssize(area.synergyTypes) < CpExpdArea::maxSynergies;
        // Numbers that are no trait, or that exceed the area's limit, are skipped without ending
        // the loop.
        if (room && trait >= 0 && trait < Expd::count) area.addSynergy(static_cast<Expd::Type>(trait));
    }
}

void restoreExpedition(const PlistDict& entry) {
    const auto type = static_cast<ExpdArea::Type>(entry[slotKey::expeditionArea].asInt());
    CpExpdArea* area = ExpdManager::get().findCpExpdArea(type);
    if (!area) return;

    area->finishTime = timeOf(entry[slotKey::finishTime]);
    area->state = enumUpTo(entry[slotKey::expeditionState], CpExpdArea::State::finished);
    restoreSynergies(*area, entry[slotKey::synergies].asArray());
    // An idle area has nobody away, so a party in its entry is ignored.
    if (area->state == CpExpdArea::State::idle) return;

    for (const PlistValue& id : entry[slotKey::expeditionParty].asArray()) {
        CpHiredMan* companion = HiredManManager::get().getCpHiredManByUniqueId(id.asString());
        const bool room = std::ssize(area->companions) < area->companionsNeeded();
        // A companion can be in one party only, and only once. If two areas list the same one, the
        // area that comes first in the slot keeps him.
        if (companion && room && !isDispatched(companion)) area->companions.push_back(companion);
    }
}

void restoreExpeditions(const PlistValue& list) {
    // Before any entry is read, or `isDispatched` would still find companions in the parties of
    // the previous game.
    ExpdManager::get().resetExpdState();
    forEachEntry(list, restoreExpedition);

    // One who is away on no expedition would never come back.
    for (CpHiredMan& companion : HiredManManager::get().companions()) {
        // This can clear a flag but not set one, so the flags must already have been restored from
        // the slot.
        companion.onExpedition = companion.onExpedition && isDispatched(&companion);
    }
}

}  // namespace

void restoreProgress(const PlistDict& slot) {
    restoreStages(slot, *World::get(), *StageManager::get());
    // After the stages, whose lists and places it uses.
    restoreSelection(slot, *World::get(), *StageManager::get());
    restoreExpeditions(slot[slotKey::expeditions]);
    freeRewardTime = timeOf(slot[slotKey::rewardTime]);
}

}  // namespace dusk::slotFormat
