/*
 * Turns callbacks into listeners on their nodes, and posts through the director's input
 * dispatcher, which has run the matching ones when `post` returns.
 */
#include "engine/input/NotificationCenter.h"

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"

namespace dusk::NotificationCenter {

void observe(Node& node, std::string_view name, std::function<void()> callback) {
    node.addListener(NotificationListener::create(std::string(name), std::move(callback)));
}

void post(std::string_view name) {
    Director::getInstance().getInput().notify(name);
}

}  // namespace dusk::NotificationCenter
