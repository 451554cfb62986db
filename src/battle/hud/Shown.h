#pragma once

#include <optional>

namespace dusk {

/// Remembers what a label shows, so that its text is built only when that changes.
template <class T>
class Shown {
public:
    /// Takes the value and answers whether it is news. The first one always is.
    bool changesTo(const T& value) {
        if (value_ == value) return false;
        value_ = value;
        return true;
    }
    T valueOr(const T& fallback) const { return value_.value_or(fallback); }

private:
    std::optional<T> value_;
};

}  // namespace dusk
