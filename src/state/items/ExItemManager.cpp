/*
 * Stores items in a std::map, whose nodes never move, so that the pointers from add and find hold
 * until deleteItem erases that entry.
 */
#include "state/items/ExItemManager.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace dusk {
namespace {

constexpr std::int64_t firstId = 1'000'000;

}  // namespace

ExItemManager& ExItemManager::get() {
    static Immortal<ExItemManager> manager;
    return *manager;
}

ExItem* ExItemManager::add(ExItem item) {
    const std::int64_t id = item.id = getItemIdx();
    return &items_.emplace(id, std::move(item)).first->second;
}

bool ExItemManager::deleteItem(const ExItem* item) {
    // By address, because an item that was deleted before has no id left to read.
    const auto found = std::ranges::find(items_, item, [](const auto& entry) { return &entry.second; });
    if (found == items_.end()) return false;

    freeIds_.push_back(found->first);
    items_.erase(found);
    return true;
}

ExItem* ExItemManager::find(std::int64_t id) {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : &found->second;
}

std::int64_t ExItemManager::getItemIdx() {
    // An empty free list means that the ids in use are exactly firstId to firstId + size - 1. With
    // three items the next is 1000003; once 1000001 is deleted, that id is handed out again first.
    if (freeIds_.empty()) return firstId + std::ssize(items_);

    const std::int64_t id = freeIds_.back();
    freeIds_.pop_back();
    return id;
}

}  // namespace dusk
