#pragma once

#include "world/World.h"

namespace dusk {

/// Whether the object stands once in the cell of its position, and what the searches read of it there is what the
/// object itself would tell them.
inline bool isListedAsItIs(const World& world, const GameObject& object) {
    const FieldPoint position = object.position();
    const auto& occupants = world.grid.at(world.grid.cellAt(position.x, position.y, position.z));
    const auto isIt = [&object](const GridEntry& entry) { return entry.object == &object; };
    const auto entry = std::find_if(occupants.begin(), occupants.end(), isIt);
    if (entry == occupants.end() || std::count_if(occupants.begin(), occupants.end(), isIt) != 1) return false;
    return entry->position.x == position.x && entry->position.y == position.y && entry->position.z == position.z &&
           entry->size == object.stat(Stat::size) && entry->team == object.stat(Stat::team) &&
           entry->gone == !object.isAlive() && entry->fly == object.stat(Stat::fly) && entry->id == object.id &&
           entry->type() == object.type && entry->unnoticed == object.hasAny({Stat::sleep, Stat::freeze}) &&
           entry->hidden == object.has(Stat::hide);
}

}  // namespace dusk
