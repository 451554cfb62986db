#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

namespace dusk {

class Node;

/// What a button or popup calls: any callable, with the sender as its parameter or with no parameter.
/// Calling an empty handler does nothing. A handler may replace or destroy itself while it runs.
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}
    template <class Callable>
    requires(!std::same_as<Callable, Handler> && std::invocable<Callable, Node*>) Handler(Callable callable)
        : function_(std::move(callable)) {}
    template <std::invocable Callable>
    Handler(Callable callable) {
        if (std::function<void()> plain = std::move(callable)) function_ = [plain](Node*) { plain(); };
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Node* sender) const {
        if (const auto function = function_) function(sender);
    }

private:
    std::function<void(Node*)> function_;
};

}  // namespace dusk
