#pragma once

#include <algorithm>
#include <vector>

namespace dusk {

class Linkable;

/// The untyped half of `Link`: one entry in the chain of links that a `Linkable` keeps.
class LinkBase {
protected:
    LinkBase() = default;
    ~LinkBase() { attach(nullptr); }
    LinkBase(const LinkBase&) = delete;
    LinkBase& operator=(const LinkBase&) = delete;

    Linkable* linked() const { return target_; }
    inline void attach(Linkable* target);

private:
    friend class Linkable;

    Linkable* target_ = nullptr;
    LinkBase* previous_ = nullptr;
    LinkBase* next_ = nullptr;
};

/// Base of everything in a battle that others point at and that may go away first: objects, skills and effects.
/// Destroying it turns every `Link` to it null. A copy starts with no links; they stay with the thing they named.
class Linkable {
public:
    /// Turns every link to this null now, as destruction does.
    void cutLinks() {
        while (first_) first_->attach(nullptr);
    }

protected:
    Linkable() = default;
    Linkable(const Linkable&) {}
    Linkable& operator=(const Linkable&) { return *this; }
    ~Linkable() { cutLinks(); }

private:
    friend class LinkBase;

    LinkBase* first_ = nullptr;
};

inline void LinkBase::attach(Linkable* target) {
    if (target == target_) return;
    if (target_) {
        (previous_ ? previous_->next_ : target_->first_) = next_;
        if (next_) next_->previous_ = previous_;
    }
    target_ = target;
    previous_ = nullptr;
    next_ = target ? target->first_ : nullptr;
    if (next_) next_->previous_ = this;
    if (target) target->first_ = this;
}

/// A pointer that never dangles: it reads null once its target has been destroyed.
/// It owns nothing and converts to and from `T*`. `T` may be incomplete where a link is only declared or copied.
template <typename T>
class Link : private LinkBase {
public:
    Link() = default;
    Link(T* target) { attach(target); }
    Link(const Link& other) : LinkBase() { attach(other.linked()); }

    Link& operator=(const Link& other) {
        attach(other.linked());
        return *this;
    }
    Link& operator=(T* target) {
        attach(target);
        return *this;
    }

    T* get() const { return static_cast<T*>(linked()); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
};

/// An ordered list of links from which destroyed entries drop out.
template <typename T>
class LinkList {
public:
    void push_back(T* entry) {
        remove(nullptr);
        if (entry) links_.emplace_back(entry);
    }
    void assign(const std::vector<T*>& entries) { links_.assign(entries.begin(), entries.end()); }
    void clear() { links_.clear(); }

    /// Takes out every occurrence; false when there was none.
    bool remove(const T* entry) {
        return std::erase_if(links_, [entry](const Link<T>& link) { return link.get() == entry; }) > 0;
    }

    /// Takes out the entries for which `chosen` holds.
    template <typename Predicate>
    void removeIf(Predicate chosen) {
        std::erase_if(links_, [&chosen](const Link<T>& link) { return !link || chosen(link.get()); });
    }
    bool contains(const T* entry) const {
        return std::any_of(links_.begin(), links_.end(), [entry](const Link<T>& link) { return link.get() == entry; });
    }

    /// The first entry, or null when the list is empty.
    T* front() const {
        for (T* entry : links_) {
            if (entry) return entry;
        }
        return nullptr;
    }
    bool empty() const { return front() == nullptr; }

    /// The entries as they are now, so that the caller may change the list while it walks them.
    std::vector<T*> snapshot() const {
        std::vector<T*> entries;
        entries.reserve(links_.size());
        for (T* entry : links_) {
            if (entry) entries.push_back(entry);
        }
        return entries;
    }

private:
    std::vector<Link<T>> links_;
};

}  // namespace dusk
