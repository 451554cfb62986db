#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace dusk {

class ExSkillEffect;

/// The effects on one object, in order of arrival.
/// An effect may add or end others while it runs, even by killing its target: nothing is destroyed during a walk.
class EffectList {
public:
    EffectList();
    ~EffectList();

    /// Keeps the effect until it has run its course. It begins in the next `update`, or in the running one.
    ExSkillEffect& add(std::unique_ptr<ExSkillEffect> effect);
    /// True when so many effects wait that they can only be multiplying in a circle.
    bool isFlooded() const;

    /// Begins the new effects, updates all, and drops those that were refused or have ended.
    void update();

    /// Ends and drops, at once, the effects for which `chosen` holds. One that is running is only marked for deletion.
    template <typename Predicate>
    void endIf(Predicate chosen) {
        ++walks_;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].dropped && chosen(*entries_[i].effect)) endEarly(i);
        }
        finishWalk();
    }

    /// Drops every effect without undoing it, for an object that is leaving the world.
    void discardAll();

    /// The effects for which `chosen` holds, oldest first.
    template <typename Predicate>
    std::vector<ExSkillEffect*> select(Predicate chosen) const {
        std::vector<ExSkillEffect*> found;
        for (const Entry& entry : entries_) {
            if (!entry.dropped && chosen(*entry.effect)) found.push_back(entry.effect.get());
        }
        return found;
    }
    std::vector<ExSkillEffect*> all() const;
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        std::unique_ptr<ExSkillEffect> effect;
        int triggerDepth = 0;
        bool running = false;
        bool dropped = false;
    };

    void run(std::size_t index);
    void endEarly(std::size_t index);
    void drop(std::size_t index);
    void finishWalk();

    std::vector<Entry> entries_;
    int walks_ = 0;
};

}  // namespace dusk
