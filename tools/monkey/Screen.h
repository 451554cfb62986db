#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace dusk {
class Node;
}

namespace dusk::monkey {

/// What the player sees, as far as leaving it goes: the scene's screen, the hub's page, and the popup on top.
struct Screen {
    std::string scene;
    std::string page;
    std::string popup;

    bool operator==(const Screen&) const = default;
    std::string name() const;
};

Screen currentScreen();

/// The class of a node, without the namespace.
std::string className(const Node& node);

/// Every popup that is shown, by class, bottom first.
std::vector<std::string> shownPopups();

/// Every other layer that is shown, by class, menus aside.
std::vector<std::string> shownLayers();

/// The shown nodes, a line each with their class, place and size, and whether a menu is on.
std::string describeTree();

/// The centres of the things of about a finger's size or more (items, cells, portraits, texts), buttons or not.
std::vector<Vec2> pictureCentres();

/// The centres of the buttons that can be pressed now.
std::vector<Vec2> buttonCentres();

}  // namespace dusk::monkey
