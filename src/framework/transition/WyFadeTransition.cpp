/*
 * Runs a scene change as a chain of timed steps on one overlay node. changeScene fades the overlay
 * in over the running scene, releaseAndNext parks it on an empty one, createNextScene frees unused
 * art, builds the new scene and fades the overlay out, and removeLoadingBgNode ends the change.
 * The steps share overlay_, requestedType_ and artName_, which changeScene leaves alone while the
 * overlay has a parent, so a second request cannot disturb the first.
 */
#include "framework/transition/WyFadeTransition.h"

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "framework/Layout.h"
#include "framework/animation/ZoAnimationManager.h"
#include "framework/audio/ZoAudioEngine.h"

namespace dusk {
namespace {

constexpr int zOverOldScene = 1000;
constexpr int zOverNewScene = 2000;
constexpr float parkingWait = 0.025f;
constexpr float closingWait = 0.05f;

constexpr Size artSize{1200, 640};
constexpr Color3 backgroundTint{180, 180, 180};
constexpr int tipCount = 23;
constexpr float tipSize = 32;
constexpr float tipMargin = 20;
constexpr float tipMaxHeight = 78;
constexpr float tipBelowCenter = 280;

/// Every tip that is not empty is as likely as the others. Empty when they all are.
std::string randomTip() {
    std::vector<std::string> tips;
    for (int number = 1; number <= tipCount; ++number) {
        std::string tip = localized("g_tip_" + std::to_string(number));
        if (!tip.empty()) tips.push_back(std::move(tip));
    }
    return tips.empty() ? std::string() : tips[random::below(static_cast<int>(tips.size()))];
}

// Index 3 gives "3", hence the sheet "loading3" and the picture "loading_bg3.png"; index 0 gives
// "D".
std::string artNameOf(int loadingIndex) {
    if (loadingIndex == WyFadeTransition::dungeonArt) return "D";
    if (loadingIndex == WyFadeTransition::fourthDungeonArt) return "D4";
    return std::to_string(loadingIndex);
}

}  // namespace

WyFadeTransition* WyFadeTransition::sharedManager() {
    static Immortal<WyFadeTransition> instance;
    return instance.get();
}

Node* WyFadeTransition::getOverlay() const {
    // An overlay whose scene somebody else has replaced will never finish, and must not block later changes.
    return overlay_ && overlay_->getParent() ? overlay_.get() : nullptr;
}

void WyFadeTransition::changeScene(float duration, ReservedClassType type, int loadingIndex) {
    if (isChanging()) return;
    // Checked before anything is loaded or stored, so a refused call leaves the art and the types
    // as they were. The lookup adds an empty factory for a type that was never set, and that tests
    // false.
    if (!factories_[type]) return logError("changeScene: unknown scene type {}", static_cast<int>(type));

    if (loadingIndex >= 0) artName_ = artNameOf(loadingIndex);
    loadSheet("loading" + artName_);
    duration_ = duration;
    requestedType_ = type;

    overlay_ = makeOverlay();
    overlay_->setOpacity(0);
    if (Scene* leaving = Director::getInstance().getRunningScene()) {
        leaving->addChild(overlay_, zOverOldScene);
    } else {
        moveOverlayTo(Scene::create());
    }
    using namespace act;
    overlay_->runAction(sequence({fadeIn(fadeSeconds()), delay(parkingWait), [this] { releaseAndNext(); }}));
}

Node* WyFadeTransition::makeOverlay() const {
    const auto [width, height] = winSize();
    Node* overlay = Node::create();
    overlay->setCascadeOpacityEnabled(true);

    const float scale = width / artSize.width;
    // The background is scaled to the window's width and moved up in step: a width of 1500 gives a
    // scale of 1.25 and a lift of 0.25 * 640 * 0.4 = 64.
    const Vec2 lift{0, (scale - 1) * artSize.height * 0.4f};
    Sprite* background = addOpacitySprite(overlay, "loading_bg" + artName_ + ".png", winCenter() + lift);
    background->setScale(scale);
    background->setColor(backgroundTint);

    for (const char* logo : {"loading_logo_gravemoth.png", "loading_logo_brindlax_hero.png"}) {
        addOpacitySprite(overlay, logo, {artSize.width / 2, height / 2});
    }
    addLabel(
        overlay, randomTip(), winCenter() - Vec2{0, tipBelowCenter},
        {.size = tipSize, .box = {width - tipMargin, 0}, .align = TextHAlignment::right, .fit = {0, tipMaxHeight}});
    return overlay;
}

void WyFadeTransition::releaseAndNext() {
    moveOverlayTo(Scene::create());
    overlay_->runAfter(parkingWait, [this] { createNextScene(); });
}

void WyFadeTransition::createNextScene() {
    ZoAnimationManager::sharedManager()->releaseUnusedAnimation();
    TextureCache::getInstance().removeUnusedTextures();

    Scene* next = factories_[requestedType_]();
    if (next) {
        currentType_ = requestedType_;
    } else {
        logError("changeScene: the scene of type {} could not be built", static_cast<int>(requestedType_));
    }
    // After a failed build an empty scene takes the overlay instead, so that it still fades out
    // and the change ends. currentType_ then keeps its old value.
    moveOverlayTo(next ? next : Scene::create());
    using namespace act;
    overlay_->runAction(sequence({fadeOut(fadeSeconds()), delay(closingWait), [this] { removeLoadingBgNode(); }}));
}

void WyFadeTransition::removeLoadingBgNode() {
    if (!overlay_) return;
    overlay_->removeFromParent();
    overlay_ = nullptr;
    SpriteFrameCache::getInstance().removeSheet("loading" + artName_ + ".plist");
}

/// Also makes `scene` the running one.
void WyFadeTransition::moveOverlayTo(Scene* scene) {
    // overlay_ holds a reference, so the node survives the moment between two parents.
    overlay_->removeFromParent();
    Director::getInstance().replaceScene(scene);
    ZoAudioEngine::sharedEngine()->moveTo(scene);
    scene->addChild(overlay_, zOverNewScene);
}

float WyFadeTransition::fadeSeconds() const {
    const float half = duration_ / 2;
    return half < closingWait ? half : half - closingWait;
}

}  // namespace dusk
