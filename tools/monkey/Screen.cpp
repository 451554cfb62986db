/*
 * Reads the node tree of the running scene to tell which screen is up, what is on it and where a
 * touch may land. The queries walk the tree afresh on each call and keep nothing, so their results
 * hold only until the next frame changes the scene. Most share `visitShown`, whose drawing order
 * decides which popup counts as the top one. With no running scene they answer an empty result, or
 * the name "none".
 */
#include "monkey/Screen.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "battle/GameScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "hub/scene/HubPanel.h"
#include "hub/scene/StatusScene.h"
#include "popup/PopUpLayer.h"

namespace dusk::monkey {
namespace {

const char* nameOf(HubPanel panel) {
    switch (panel) {
        case HubPanel::home: return "home";
        case HubPanel::items: return "items";
        case HubPanel::spells: return "spells";
        case HubPanel::companions: return "companions";
        case HubPanel::talents: return "talents";
        case HubPanel::map: return "map";
        case HubPanel::costumes: return "costumes";
        case HubPanel::expeditionParty: return "expeditionParty";
    }
    // Reached only by a value outside the named panels; the switch has no default.
    return "unknown";
}

Rect window() {
    return {Vec2{}, Director::getInstance().getWinSize()};
}

/// Visits the shown nodes in drawing order, parents before their children.
void visitShown(Node& node, const std::function<void(Node&)>& visit) {
    // A hidden node hides its children too, so the whole branch is left out, even where a child is
    // itself marked visible.
    if (!node.isVisible()) return;
    visit(node);
    for (Node* child : node.getSortedChildren()) visitShown(*child, visit);
}

bool isOnScreen(const Node& node) {
    // Leaves out nodes that are fully transparent or lie wholly outside the window, which
    // `isVisible` alone would let through.
    return node.getDisplayedOpacity() > 0 && node.getWorldBoundingBox().intersects(window());
}

std::vector<PopUpLayer*> popupsShown() {
    std::vector<PopUpLayer*> found;
    if (Scene* scene = Director::getInstance().getRunningScene()) {
        visitShown(*scene, [&](Node& node) {
            if (auto* popup = dynamic_cast<PopUpLayer*>(&node)) found.push_back(popup);
        });
    }
    return found;
}

// Null on any scene without such a child, which the callers use to tell whether there are pages at
// all.
StatusScene* hub(Scene& scene) {
    return dynamic_cast<StatusScene*>(scene.getChildByTag(StatusScene::sceneTag));
}

}  // namespace

std::string Screen::name() const {
    std::string text = scene;
    if (!page.empty()) text += "/" + page;
    if (!popup.empty()) text += " + " + popup;
    return text;
}

std::string className(const Node& node) {
    int status = 0;
    // `__cxa_demangle` allocates its result with malloc, hence `std::free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : typeid(node).name();
    // Makes "dusk::GameScene" into "GameScene". The monkey compares scene names in this short
    // form, so a change here would break its choices.
    if (name.starts_with("dusk::")) name.erase(0, 6);
    return name;
}

Screen currentScreen() {
    Screen screen;
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene) return {"none"};
    for (Node* child : scene->getSortedChildren()) {
        // A GameScene wins wherever it stands among the children, even over a layer already found.
        // Otherwise the first visible layer in drawing order names the scene.
        if (dynamic_cast<GameScene*>(child)) {
            screen.scene = className(*child);
        } else if (screen.scene.empty() && dynamic_cast<Layer*>(child) && child->isVisible()) {
            screen.scene = className(*child);
        }
    }
    // Between two scenes, a fade shows an empty one.
    if (screen.scene.empty()) screen.scene = "transition";
    if (StatusScene* status = hub(*scene)) {
        screen.page = nameOf(status->getPanel());
        // The hub's own answer goes first. The tree is searched only when it names no popup, and
        // then the one drawn last, and so on top, is taken.
        if (PopUpLayer* popup = status->getTopPopup()) screen.popup = className(*popup);
    }
    if (screen.popup.empty()) {
        const std::vector<PopUpLayer*> popups = popupsShown();
        if (!popups.empty()) screen.popup = className(*popups.back());
    }
    return screen;
}

std::vector<std::string> shownPopups() {
    std::vector<std::string> names;
    for (const PopUpLayer* popup : popupsShown()) names.push_back(className(*popup));
    return names;
}

std::vector<std::string> shownLayers() {
    std::vector<std::string> names;
    if (Scene* scene = Director::getInstance().getRunningScene()) {
        visitShown(*scene, [&](Node& node) {
            // Popups have a list of their own, and a menu is also a layer here but says nothing
            // about the screen.
            if (dynamic_cast<Layer*>(&node) && !dynamic_cast<PopUpLayer*>(&node) && !dynamic_cast<Menu*>(&node) &&
                isOnScreen(node)) {
                names.push_back(className(node));
            }
        });
    }
    return names;
}

std::string describeTree() {
    std::string text;
    // A `std::function`, because the lambda has to call itself for the children.
    const std::function<void(Node&, int)> describe = [&](Node& node, int depth) {
        if (!node.isVisible()) return;
        const Rect box = node.getWorldBoundingBox();
        std::string state;
        if (const auto* menu = dynamic_cast<const Menu*>(&node)) state = menu->isEnabled() ? " on" : " off";
        if (const auto* item = dynamic_cast<const MenuItem*>(&node)) state = item->isEnabled() ? " on" : " off";
        text +=
            fmt::format("{:{}}{} at {:.0f},{:.0f} size {:.0f}x{:.0f} opacity {}{}\n", "", depth * 2, className(node),
                        box.origin.x, box.origin.y, box.size.width, box.size.height, node.getDisplayedOpacity(), state);
        for (Node* child : node.getSortedChildren()) describe(*child, depth + 1);
    };
    if (Scene* scene = Director::getInstance().getRunningScene()) describe(*scene, 0);
    return text;
}

std::vector<Vec2> pictureCentres() {
    std::vector<Vec2> centres;
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene) return centres;
    visitShown(*scene, [&](Node& node) {
        // Layers and scenes are containers, not pictures. The size limits then drop specks and
        // backgrounds: a 20x40 node and a 400x100 one are both left out.
        if (dynamic_cast<const Layer*>(&node) || dynamic_cast<const Scene*>(&node) || !isOnScreen(node)) return;
        const Rect box = node.getWorldBoundingBox();
        if (box.size.width < 24 || box.size.height < 24 || box.size.width > 300 || box.size.height > 300) return;
        centres.push_back(box.origin + Vec2(box.size.width / 2, box.size.height / 2));
    });
    return centres;
}

std::vector<Vec2> buttonCentres() {
    std::vector<Vec2> centres;
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene) return centres;
    visitShown(*scene, [&](Node& node) {
        const auto* item = dynamic_cast<const MenuItem*>(&node);
        if (!item || !item->isEnabled() || !isOnScreen(node)) return;
        // An item inside an item (a tab's picture) counts only as part of that one.
        for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
            if (dynamic_cast<const MenuItem*>(parent)) return;
            if (const auto* menu = dynamic_cast<const Menu*>(parent)) {
                // Only the nearest menu is asked: when it is off, its items do not count, however
                // they are marked themselves. When it is on, the search ends there.
                if (!menu->isEnabled()) return;
                break;
            }
        }
        centres.push_back(node.convertToWorldSpace(node.getCenter()));
    });
    return centres;
}

}  // namespace dusk::monkey
