#pragma once

#include <bit>
#include <cstdint>
#include <deque>
#include <vector>

namespace dusk {

class GameObject;

/// Who takes a turn in a step, by id. Most objects of a busy battle are spent projectiles that only wait to be erased:
/// they rest out of the order until they are due, so that a step costs nothing for them.
class TurnOrder {
public:
    /// The object of a free id is null.
    GameObject* at(int id) const { return id < std::ssize(objects_) ? objects_[id] : nullptr; }

    /// Gives an id's new object its turns from the next one on.
    void join(int id, GameObject& object);
    void leave(int id);
    /// Keeps the id out of the order until the first step at or after `due`. Its object must not leave before then,
    /// unless the rests are forgotten: a rest that outlives its object may wake the id's next object early.
    void rest(int id, float due);
    /// Brings back every id whose rest ends by `now`.
    void wake(float now);
    /// Forgets every rest; for when all the resting objects have been erased.
    void forgetRests() { rests_.clear(); }

    /// The first id at or after `from` that takes its turn; `none` when there is none. An id that joins during a walk
    /// is found if it lies ahead.
    int next(int from) const {
        using Word = std::uint64_t;
        std::size_t word = static_cast<std::size_t>(from) / bitsPerWord;
        if (word >= taking_.size()) return none;
        Word pending = taking_[word] & (~Word{0} << (from % bitsPerWord));
        while (pending == 0) {
            if (++word == taking_.size()) return none;
            pending = taking_[word];
        }
        return static_cast<int>(word * bitsPerWord) + std::countr_zero(pending);
    }

    static constexpr int none = -1;

private:
    static constexpr int bitsPerWord = 64;

    struct Rest {
        float due;
        int id;
    };
    static bool endsLater(const Rest& a, const Rest& b) { return a.due > b.due; }

    void setTaking(int id, bool taking);

    std::deque<GameObject*> objects_;    ///< By id, grown by blocks like the rests.
    std::vector<std::uint64_t> taking_;  ///< One bit for each id.
    /// A heap with the earliest end on top. A busy battle keeps thousands of rests: a deque grows by small blocks
    /// where a vector would double.
    std::deque<Rest> rests_;
};

}  // namespace dusk
