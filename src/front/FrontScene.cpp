/*
 * Starts the scene changes of the front screens, with the art of world 1.
 */
#include "front/FrontScene.h"

#include "framework/transition/WyFadeTransition.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr int firstWorldArt = 1;

void changeSceneTo(ReservedClassType type) {
    WyFadeTransition::sharedManager()->changeScene(WyFadeTransition::usualDuration, type, firstWorldArt);
}

}  // namespace

void openSaveSlots() {
    changeSceneTo(ReservedClassType::profile);
}

void playCurrentSlot() {
    GameDataManager* saves = GameDataManager::sharedManager();
    // Asked before the slot is loaded and saved, so that it describes the slot as it was chosen.
    // The answer decides both the tutorial and the next scene.
    const bool isNewGame = !saves->isMade();
    saves->loadDictToGame();
    saves->saveGameDataXML();

    if (isNewGame) World::get()->setTutorialWorld();
    changeSceneTo(isNewGame ? ReservedClassType::battle : ReservedClassType::hub);
}

}  // namespace dusk
