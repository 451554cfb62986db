/*
 * Loads the game and registers the scene factories, then selects a stage before showing the battle
 * scene.
 */
#include "support/BattleScreenTest.h"

#include "battle/GameScene.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/transition/WyFadeTransition.h"

namespace dusk {

BattleScreenTest::BattleScreenTest() {
    hubGame::load();
    ZoAudioEngine::sharedEngine()->setEffectsVolume(1);
    WyFadeTransition::sharedManager()->setSceneFactory(ReservedClassType::hub, Scene::create);
    WyFadeTransition::sharedManager()->setSceneFactory(ReservedClassType::battle, GameScene::scene);
}

void BattleScreenTest::enterBattle(int number, StageKind kind) {
    player.show(Scene::create());
    battleGame::selectStage(number, kind);
    player.show(GameScene::scene());
    // The pointer belongs to the scene just shown, so it is looked up anew for each battle.
    view = player.findNode<ImageManager>();
    // A failed ASSERT_TRUE leaves only this function; the calling test runs on.
    ASSERT_TRUE(player.waitUntil([this] { return world.state == WorldState::playing; }));
    player.frames();
}

void BattleScreenTest::win() {
    world.victory();
    player.waitFor("g_reward");
    player.settle();
}

}  // namespace dusk
