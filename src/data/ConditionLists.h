#pragma once

#include <array>
#include <memory>
#include <vector>

namespace dusk {

/// One list for each value of a condition enumeration (ObjectCondition, ChildCondition, ChildSkillCondition).
///
/// Battle objects, skills and effects copy their definition all the time and almost never change these lists, so
/// copies share them until one of them writes.
template <class Condition, class Entry>
class ConditionLists {
public:
    using Key = typename Condition::Type;
    using List = std::vector<Entry>;

    const List& operator[](Key condition) const { return (lists_ ? *lists_ : noLists)[condition]; }
    bool empty() const { return !lists_; }

    void add(Key condition, Entry entry) { edit(condition).push_back(std::move(entry)); }
    void replace(Key condition, List entries) { edit(condition) = std::move(entries); }

    /// Calls `visit(condition, entry)` for every entry, by rising condition.
    template <class Visitor>
    void forEach(Visitor visit) const {
        const auto lists = lists_;  // Keeps them alive and unchanged should the visitor write.
        for (int condition = 0; lists && condition < Condition::count; ++condition) {
            for (const Entry& entry : (*lists)[condition]) visit(Key(condition), entry);
        }
    }

private:
    using Lists = std::array<List, Condition::count>;

    List& edit(Key condition) {
        if (lists_.use_count() != 1) lists_ = std::make_shared<Lists>(lists_ ? *lists_ : noLists);
        return (*lists_)[condition];
    }

    static inline const Lists noLists{};
    std::shared_ptr<Lists> lists_;
};

}  // namespace dusk
