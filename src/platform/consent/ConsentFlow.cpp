/*
 * Chooses the scenes between launch and intro by asking the terms gate and then the GDPR gate; the
 * first that is due supplies its screen. Each screen, once accepted, fetches the scene after it
 * and passes it to changeScene.
 */
#include "platform/consent/ConsentFlow.h"

#include "engine/scene/Director.h"
#include "framework/audio/ZoAudioEngine.h"
#include "platform/consent/AgreeLayer.h"
#include "platform/consent/AgreeManager.h"
#include "platform/consent/GDPRScene.h"
#include "platform/consent/GdprManager.h"

namespace dusk {
namespace {

// Called without a test for emptiness, so a replacement must hold a function.
std::function<Scene*()> introFactory = Scene::create;

}  // namespace

void ConsentFlow::setIntroFactory(std::function<Scene*()> factory) {
    introFactory = std::move(factory);
}

Scene* ConsentFlow::firstScene() {
    return AgreeManager::getInstance()->is_AgreeSceneView() ? AgreeLayer::scene() : sceneAfterTerms();
}

Scene* ConsentFlow::sceneAfterTerms() {
    return GdprManager::getInstance()->isConsentDue() ? GDPRScene::createScene() : introScene();
}

Scene* ConsentFlow::introScene() {
    return introFactory();
}

void ConsentFlow::changeScene(Scene* scene) {
    // The audio node has to move before the old scene is replaced, or it would stay behind in it.
    ZoAudioEngine::sharedEngine()->moveTo(scene);
    Director::getInstance().replaceScene(scene);
}

}  // namespace dusk
