#pragma once

#include <functional>
#include <string_view>

namespace dusk {

class Node;

/// Named announcements to the nodes of the running scene.
namespace NotificationCenter {

constexpr std::string_view cameToBackground = "event_come_to_background";
constexpr std::string_view cameToForeground = "event_come_to_foreground";

/// The observation ends with the node.
void observe(Node& node, std::string_view name, std::function<void()> callback);
/// Calls the observers of `name` at once.
void post(std::string_view name);

}  // namespace NotificationCenter
}  // namespace dusk
