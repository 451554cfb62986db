/*
 * Keeps named callbacks in order of arrival; the back key runs the last one, which stays until it
 * is deleted by name.
 */
#include "framework/touch/BackManager.h"

#include <algorithm>

namespace dusk {

void BackManager::AddBackCB(std::function<bool()> callback, const std::string& name) {
    if (std::ranges::count(entries_, name, &BackInfo::name) == 0) entries_.push_back({name, std::move(callback)});
}

void BackManager::DeleteBackCB(const std::string& name) {
    std::erase_if(entries_, [&](const BackInfo& entry) { return entry.name == name; });
}

void BackManager::PushBackKey() {
    if (entries_.empty()) {
        if (const auto callback = default_) callback();
    } else if (const auto callback = entries_.back().callback) {
        // This runs a copy, because deleting the entry would otherwise destroy the function while
        // it executes.
        callback();
    }
}

}  // namespace dusk
