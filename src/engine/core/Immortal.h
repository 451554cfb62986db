#pragma once

#include <new>

namespace dusk {

/// Storage for a singleton that is never destroyed, so that exit has no order of destruction to get wrong:
/// `static Immortal<Director> director; return *director;`
/// A class with a private constructor declares `friend class Immortal<Class>;`.
template <class T>
class Immortal {
public:
    Immortal() : object_(new (storage_) T()) {}
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
    T* object_;
};

}  // namespace dusk
