#pragma once

#include <functional>
#include <map>
#include <string>

namespace dusk {

/// Named callbacks that are all fired at once.
class EventNotification {
public:
    /// Replaces the callback of that name, if there is one.
    void attachEvent(const std::string& name, std::function<void()> callback);
    void detachEvent(const std::string& name);

    /// Calls every callback in name order. A callback may attach and detach: a name detached before its turn is
    /// skipped, and a new name waits for the next notification.
    void notification();

private:
    std::map<std::string, std::function<void()>> callbacks_;
};

}  // namespace dusk
