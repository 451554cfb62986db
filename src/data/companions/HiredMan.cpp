/*
 * Keeps the companions in table order and finds one by the name of its body.
 */
#include "data/companions/HiredMan.h"

#include "data/objects/BaseObject.h"

namespace dusk {

// A deque, because traits keep pointers to its elements and push_back does not move them.
std::deque<HiredMan> HiredMan::allHiredMen;

const HiredMan* HiredMan::getHiredMan(std::string_view objectName) {
    for (const HiredMan& companion : allHiredMen) {
        // A companion without a body has no name either, so the search passes over it.
        if (companion.spawn.object && companion.spawn.object->name == objectName) return &companion;
    }
    return nullptr;
}

}  // namespace dusk
