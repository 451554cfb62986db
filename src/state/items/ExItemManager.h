#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "state/items/ExItem.h"

namespace dusk {

/// Keeps every owned item, at an address that lasts until it is deleted, and hands out their ids.
class ExItemManager {
public:
    static ExItemManager& get();

    /// Stores the item under the next id.
    ExItem* add(ExItem item);
    /// Destroys the item and frees its id. False, and nothing changes, for one that is not kept here.
    bool deleteItem(const ExItem* item);

    /// Null when there is no such item.
    ExItem* find(std::int64_t id);
    const std::map<std::int64_t, ExItem>& items() const { return items_; }

private:
    /// Takes the id that was freed last, or else the next unused one.
    std::int64_t getItemIdx();

    std::vector<std::int64_t> freeIds_;
    std::map<std::int64_t, ExItem> items_;
};

}  // namespace dusk
