/*
 * Loads a game and puts a hub scene for it on the player's screen, while the ways to profile and
 * battle lead to empty scenes. The constructor only loads and `hub` stays null until `enterHub`,
 * so a test shapes the game in between.
 */
#include "support/HubTest.h"

#include "framework/transition/WyFadeTransition.h"
#include "state/save/GameDataManager.h"

namespace dusk {

HubTest::HubTest() {
    hubGame::load();
    hubGame::setTutorialsSeen(true);

    WyFadeTransition* transition = WyFadeTransition::sharedManager();
    transition->setSceneFactory(ReservedClassType::profile, Scene::create);
    transition->setSceneFactory(ReservedClassType::battle, Scene::create);
    transition->setSceneFactory(ReservedClassType::hub, StatusScene::scene);
}

void HubTest::enterHub() {
    // Takes an earlier hub off the screen before the new one is built.
    player.show(Scene::create());
    hub = player.show(StatusScene::scene())->getChildByTag<StatusScene>(StatusScene::sceneTag);
    player.frames();
}

void HubTest::tapAndSettle(Player::Target target) {
    player.tap(target);
    player.settle();
}

void HubTest::backAndSettle() {
    player.back();
    player.settle();
}

void HubTest::reloadFromDisk() {
    player.show(Scene::create());
    GameDataManager::sharedManager()->loadFileToDict();
    GameDataManager::sharedManager()->loadDictToGame();
    enterHub();
}

}  // namespace dusk
