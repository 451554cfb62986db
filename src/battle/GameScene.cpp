/*
 * Assembles a battle from the view, the HUD and the alerts, and links them to each other and to
 * the background callback. The world must hold a stage first, because ControllerLayer::create
 * returns null without one and its result is used at once.
 */
#include "battle/GameScene.h"

#include "battle/alerts/AlertLayer.h"
#include "battle/alerts/DamageLabel.h"
#include "battle/hud/ControllerLayer.h"
#include "battle/view/ImageManager.h"
#include "engine/scene/Scene.h"
#include "framework/widgets/SafeareaManager.h"
#include "platform/BackgroundCallback.h"
#include "platform/OSConverter.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr int alertZ = 1005;

void openMenuInBackground(ControllerLayer* hud) {
    BackgroundCallback* application = BackgroundCallback::getInstance();
    if (!application) return;
    // The callback keeps a bare pointer to the HUD, so onExit has to detach it when the scene is
    // left. The state is tested when the app goes to the background, so a paused or finished
    // battle opens no menu.
    application->enterCB = [hud] {
        if (World::get()->state == WorldState::playing) hud->onIngameMenu();
    };
}

}  // namespace

Scene* GameScene::scene() {
    Scene* scene = Scene::create();
    GameScene* layer = create();
    SafeareaManager::getInstance()->fixScreenScale(layer);

    ImageManager* view = ImageManager::create();
    ControllerLayer* hud = ControllerLayer::create();
    hud->setImageManager(view);
    openMenuInBackground(hud);

    scene->addChild(view);
    scene->addChild(layer);
    scene->addChild(hud, 0, hudTag);
    hud->addChild(AlertLayer::create(), alertZ);
    DamageLabel::get().setImageManager(view);
    OSConverter::getInstance()->sendMsg(OSConverter::MESSAGE_TYPE::sceneEntered, OSConverter::enteredBattle);
    return scene;
}

GameScene* GameScene::create() {
    return makeAutoreleased<GameScene>();
}

void GameScene::onExit() {
    Layer::onExit();
    if (BackgroundCallback* application = BackgroundCallback::getInstance()) application->detachEnterCB();
}

}  // namespace dusk
