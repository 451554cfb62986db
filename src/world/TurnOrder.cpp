#include "world/TurnOrder.h"

#include <algorithm>

namespace dusk {

void TurnOrder::join(int id, GameObject& object) {
    if (id >= std::ssize(objects_)) {
        objects_.resize(id + 1);
        restsUntil_.resize(id + 1, awake);
        taking_.resize(static_cast<std::size_t>(id) / bitsPerWord + 1);
    }
    objects_[id] = &object;
    restsUntil_[id] = awake;
    setTaking(id, true);
}

void TurnOrder::leave(int id) {
    objects_[id] = nullptr;
    restsUntil_[id] = awake;
    setTaking(id, false);
}

void TurnOrder::rest(int id, float due) {
    setTaking(id, false);
    restsUntil_[id] = due;
    rests_.push_back({due, id});
    std::push_heap(rests_.begin(), rests_.end(), endsLater);
}

void TurnOrder::wake(float now) {
    while (!rests_.empty() && !(now < rests_.front().due)) {
        std::pop_heap(rests_.begin(), rests_.end(), endsLater);
        const Rest ended = rests_.back();
        rests_.pop_back();
        // A rest outlived by its object, or ended already, is passed over.
        if (restsUntil_[ended.id] != ended.due) continue;
        restsUntil_[ended.id] = awake;
        setTaking(ended.id, true);
    }
}

void TurnOrder::forgetRests() {
    for (const Rest& pending : rests_) restsUntil_[pending.id] = awake;
    rests_.clear();
}

void TurnOrder::setTaking(int id, bool taking) {
    const std::uint64_t bit = std::uint64_t{1} << (id % bitsPerWord);
    std::uint64_t& word = taking_[static_cast<std::size_t>(id) / bitsPerWord];
    word = taking ? word | bit : word & ~bit;
}

}  // namespace dusk
