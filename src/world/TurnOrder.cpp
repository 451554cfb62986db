/*
 * Keeps one bit for each id and a heap of rests: a rest clears the bit and queues the id by its
 * due time, and waking sets the bit again, so a walk over the order passes resting ids by.
 */
#include "world/TurnOrder.h"

#include <algorithm>

namespace dusk {

void TurnOrder::join(int id, GameObject& object) {
    if (id >= std::ssize(objects_)) {
        objects_.resize(id + 1);
        // One word holds 64 ids: id 63 needs one word, id 64 a second.
        taking_.resize(static_cast<std::size_t>(id) / bitsPerWord + 1);
    }
    objects_[id] = &object;
    setTaking(id, true);
}

void TurnOrder::leave(int id) {
    objects_[id] = nullptr;
    setTaking(id, false);
}

void TurnOrder::rest(int id, float due) {
    setTaking(id, false);
    rests_.push_back({due, id});
    std::push_heap(rests_.begin(), rests_.end(), endsLater);
}

void TurnOrder::wake(float now) {
    while (!rests_.empty() && !(now < rests_.front().due)) {
        std::pop_heap(rests_.begin(), rests_.end(), endsLater);
        const Rest ended = rests_.back();
        rests_.pop_back();
        // The object of a rest may have left, and its id be free.
        if (objects_[ended.id]) setTaking(ended.id, true);
    }
}

void TurnOrder::setTaking(int id, bool taking) {
    const std::uint64_t bit = std::uint64_t{1} << (id % bitsPerWord);
    std::uint64_t& word = taking_[static_cast<std::size_t>(id) / bitsPerWord];
    word = taking ? word | bit : word & ~bit;
}

}  // namespace dusk
