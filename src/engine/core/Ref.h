#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace dusk {

template <class T>
class RefPtr;

/// Base of the engine's reference-counted objects, which live on the engine's thread only.
///
/// A `create` factory hands out a plain pointer that the auto-release pool keeps alive until the frame ends. Whoever
/// needs the object for longer holds it in a `RefPtr`, as a parent does with its children.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int getReferenceCount() const { return references_; }

private:
    template <class>
    friend class RefPtr;
    template <class T, class... Args>
    friend RefPtr<T> makeRef(Args&&... args);

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 1;  ///< The first is the maker's, so a constructor may hand `this` around safely.
};

/// Shares ownership of a `Ref`. Converts to and from a plain pointer, since the count lives in the object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) { retain(); }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() const {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;  ///< The same object; lets a header hold a `RefPtr` to a class it only declares.
};

/// Keeps newly created objects alive until the director drains it at the end of the frame.
namespace autoreleasePool {
void add(Ref* object);
void drain();
}  // namespace autoreleasePool

/// Makes an object that the caller owns.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object(new T(std::forward<Args>(args)...));
    --static_cast<const Ref*>(object.get())->references_;
    return object;
}

/// Makes an object that lives until the end of the frame unless somebody keeps it: the body of a `create` factory.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    const RefPtr<T> object = makeRef<T>(std::forward<Args>(args)...);
    autoreleasePool::add(object);
    return object;
}

}  // namespace dusk
