/*
 * Fills and empties the record of a victory's rewards, and deletes offered items that the hero did
 * not take.
 */
#include "world/stage/StageResult.h"

#include <algorithm>
#include <utility>

#include "state/items/ExItemManager.h"
#include "world/World.h"

namespace dusk {

StageResult::~StageResult() {
    clear();
    World& world = *World::get();
    // Another record may have registered itself meanwhile, and that one must stay.
    if (world.stageEndLayer == this) world.stageEndLayer = nullptr;
}

void StageResult::clear() {
    // By id, because an item that was taken may have been sold since.
    ExItemManager& items = ExItemManager::get();
    const GameObject* hero = World::get()->hero;
    // The exchange empties the list, so a second `clear` finds nothing left to delete. Without a
    // hero, every offered item that still exists is deleted.
    for (const std::int64_t id : std::exchange(offeredIds_, {})) {
        const ExItem* item = items.find(id);
        if (item && !(hero && hero->inventory.owns(item))) items.deleteItem(item);
    }

    spell = nullptr;
    companion = nullptr;
    expBefore = levelBefore = gold = exp = darkExp = soldGold = 0;
    rewards.clear();
}

void StageResult::addChoice(std::vector<ExItem*> boxes) {
    for (const ExItem* item : boxes) {
        if (item) offeredIds_.push_back(item->id);
    }
    rewards.push_back({.boxes = std::move(boxes)});
}

int StageResult::choiceCount() const {
    return static_cast<int>(std::ranges::count_if(rewards, &Reward::isChoice));
}

}  // namespace dusk
