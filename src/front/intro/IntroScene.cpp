#include "front/intro/IntroScene.h"

#include "data/DataReader.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/Layout.h"
#include "framework/settings/ZoUserDefault.h"
#include "framework/widgets/SprFrameUtill.h"
#include "front/FrontScene.h"
#include "front/title/TitleAniScene.h"
#include "platform/OSConverter.h"
#include "platform/consent/ConsentFlow.h"
#include "platform/more/MoreScene.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

constexpr const char* logoFile = "quorvel_cl.png";
constexpr float logoScale = 0.5f;

// Seconds. The first lets the logo reach the screen before loading holds up a frame.
constexpr float beforeLoading = 0.2f;
constexpr float afterLoading = 1;
constexpr float fading = 0.2f;

/// Counts this launch, and answers whether an earlier one has come this far.
bool countLaunch() {
    constexpr const char* key = "firstEntry";
    constexpr int returning = 2;
    ZoUserDefault* settings = ZoUserDefault::sharedUserDefault();
    int launches = settings->getIntegerForKey(key);
    if (launches < returning) settings->setIntegerForKey(key, ++launches);
    return launches == returning;
}

void leave(bool isReturningPlayer) {
    sendToJava(OSConverter::MESSAGE_TYPE::introEnded);
    // The service is asked on a first launch too, since its first answer of a run is the one that rolls.
    const bool advertise = MoreManager::getInstance()->isMoreViewOk() && isReturningPlayer;
    ConsentFlow::changeScene(advertise ? MoreScene::createScene(TitleAniScene::createScene)
                                       : TitleAniScene::createScene());
}

}  // namespace

Scene* IntroScene::scene() {
    return sceneHolding<IntroScene>();
}

bool IntroScene::init() {
    SprFrameUtill::addSpriteFrameCache(logoFile);
    logo_ = addOpacitySprite(this, logoFile, winCenter());
    logo_->setScale(logoScale);

    // A child of the logo, so that it fades with it.
    Node* paper = place(logo_, ColorLayer::create({255, 255, 255, 255}), logo_->getCenter() - winCenter(), -1);
    paper->setScale(1 / logoScale);

    runAfter(beforeLoading, [this] { makeInitScene(); });
    return true;
}

void IntroScene::menuCloseCallback() {
    Director::getInstance().end();
}

void IntroScene::makeInitScene() {
    DataReader::loadData();
    GameDataManager::checkHaveStorageData();

    using namespace act;
    const bool isReturningPlayer = countLaunch();
    logo_->runAction(sequence({delay(afterLoading), fadeOut(fading), [=] { leave(isReturningPlayer); }}));
}

}  // namespace dusk
