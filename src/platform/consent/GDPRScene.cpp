/*
 * Lays out the GDPR screen of the start-up and handles its buttons by tag. Agreeing stores the
 * answer and goes straight to the intro, while the description page opens without leaving the
 * screen. Quitting stores no answer, so the question is still open at the next launch.
 */
#include "platform/consent/GDPRScene.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/Layout.h"
#include "framework/widgets/SafeareaManager.h"
#include "platform/DimmingButton.h"
#include "platform/QuorvelManager.h"
#include "platform/consent/ConsentFlow.h"
#include "platform/consent/GdprManager.h"

namespace dusk {
namespace {

constexpr float titleDrop = 140;
// From the window's centre.
constexpr Vec2 contentOffset{0, 60};
constexpr Vec2 learnMoreOffset{150, -35};
constexpr Vec2 agreeOffset{0, -145};
constexpr int pictureZ = 5;
constexpr int buttonZ = 10;

}  // namespace

Scene* GDPRScene::createScene() {
    auto* layer = makeAutoreleased<GDPRScene>();
    layer->init();
    SafeareaManager::getInstance()->fixScreenScale(layer);
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

bool GDPRScene::init() {
    setKeypadEnabled(true);
    // Asks for both ads to be hidden before the question is shown.
    QuorvelManager::getInstance()->CallBannerMob(false);
    QuorvelManager::getInstance()->CallMiddleMob(false);

    const Vec2 centre = winCenter();
    addChild(ColorLayer::create({0, 0, 0, 255}));
    place(this, Sprite::create("gdpr/board.webp"), centre, pictureZ);
    // The title hangs from the top edge while everything else is set from the centre: in a window
    // 1280 high it sits at 1140, and the gap to the text changes with the height.
    place(this, Sprite::create("gdpr/title_gdpr.webp"), {centre.x, winSize().height - titleDrop}, pictureZ);
    place(this, Sprite::create("gdpr/content_gdpr.webp"), centre + contentOffset, pictureZ);
    // The tag is captured by value, because the callback runs long after init has returned.
    const auto button = [this](const char* file, int tag) {
        return makeDimmingButton(file, [this, tag] { callback_btn(tag); });
    };
    place(this, button("gdpr/learnmore.webp", learnMoreTag), centre + learnMoreOffset, buttonZ);
    place(this, button("gdpr/bt_agree_a.webp", agreeTag), centre + agreeOffset, buttonZ);
    return true;
}

void GDPRScene::callback_btn(int tag) {
    switch (tag) {
        case agreeTag:
            // The answer is stored before the scene changes, and the intro is taken directly,
            // without asking a gate again.
            GdprManager::getInstance()->setAgree();
            return ConsentFlow::changeScene(ConsentFlow::introScene());
        case learnMoreTag: return GdprManager::getInstance()->goDetailView();
        // Both tags do the same as the back key.
        case quitTag:
        case otherQuitTag: return Director::getInstance().end();
        default: return;
    }
}

void GDPRScene::onKeyReleased(KeyCode key) {
    if (key == KeyCode::back) Director::getInstance().end();
}

}  // namespace dusk
