#pragma once

#include "engine/scene/Scene.h"
#include "framework/widgets/SafeareaManager.h"

namespace dusk {

/// A new scene that holds one `Screen` layer, fitted to the safe area.
template <class Screen>
Scene* sceneHolding() {
    Screen* screen = makeAutoreleased<Screen>();
    screen->init();
    SafeareaManager::getInstance()->fixScreenScale(screen);
    Scene* scene = Scene::create();
    scene->addChild(screen);
    return scene;
}

/// Goes to the save slots, behind the loading overlay.
void openSaveSlots();
/// Makes the current slot the live game and goes to the hub; an empty slot gets a new game and the tutorial stage.
void playCurrentSlot();

}  // namespace dusk
