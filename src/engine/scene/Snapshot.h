#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Ref.h"

namespace dusk {

/// Holds the present members of a list, so that it can be walked while callbacks change the list or drop its members.
/// Snapshots nest, and share one stack that stops allocating once it has grown.
template <class T>
class Snapshot {
public:
    explicit Snapshot(const std::vector<RefPtr<T>>& list) : first_(stack_.size()), size_(list.size()) {
        stack_.insert(stack_.end(), list.begin(), list.end());
    }
    ~Snapshot() {
        while (stack_.size() > first_) {
            // Released only after the pop: a destructor may take a snapshot of its own.
            const RefPtr<T> last = std::move(stack_.back());
            stack_.pop_back();
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    std::size_t size() const { return size_; }
    T& operator[](std::size_t index) const { return *stack_[first_ + index]; }

private:
    static std::vector<RefPtr<T>>& sharedStack() {
        static Immortal<std::vector<RefPtr<T>>> stack;
        return *stack;
    }

    std::vector<RefPtr<T>>& stack_ = sharedStack();
    std::size_t first_;
    std::size_t size_;
};

}  // namespace dusk
