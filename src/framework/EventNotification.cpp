/*
 * Fires callbacks from a list of names taken beforehand, looking each one up again just before its
 * turn. Walking the map itself would fail if a callback erased the entry being visited.
 */
#include "framework/EventNotification.h"

#include <vector>

namespace dusk {

void EventNotification::attachEvent(const std::string& name, std::function<void()> callback) {
    callbacks_.insert_or_assign(name, std::move(callback));
}

void EventNotification::detachEvent(const std::string& name) {
    callbacks_.erase(name);
}

void EventNotification::notification() {
    std::vector<std::string> names;
    for (const auto& entry : callbacks_) names.push_back(entry.first);

    for (const std::string& name : names) {
        const auto entry = callbacks_.find(name);
        if (entry == callbacks_.end()) continue;
        // A copy, because the callback may detach itself.
        if (const auto callback = entry->second) callback();
    }
}

}  // namespace dusk
