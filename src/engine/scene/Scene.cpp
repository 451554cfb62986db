/*
 * Makes a scene the window's size, placed by its corner but scaling about its centre.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace dusk {

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

Scene::Scene() {
    setPlacedByCorner(true);
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(Director::getInstance().getWinSize());
}

}  // namespace dusk
