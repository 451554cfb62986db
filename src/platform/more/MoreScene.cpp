/*
 * Builds the more-games page from the pictures `MoreManager` has stored, and leaves it for the
 * scene that the `back` factory makes. `init` takes one random selection of icons and lays it out
 * on a grid chosen by the screen's orientation. The background comes first, as it sets the scale
 * for all the other pictures. The back key, the close button and the start button all end in
 * `changeAniScene`, which works once.
 */
#include "platform/more/MoreScene.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/scene/Director.h"
#include "framework/Layout.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/touch/BackManager.h"
#include "framework/widgets/SafeareaManager.h"
#include "platform/DimmingButton.h"
#include "platform/QuorvelManager.h"

namespace dusk {
namespace {

constexpr int backManagerTag = 100;
constexpr std::uint8_t installedOpacity = 75;
constexpr float leaveSeconds = 0.4f;

Vec2 inWindow(float fractionX, float fractionY) {
    return {winSize().width * fractionX, winSize().height * fractionY};
}

void ClickMoreOtherGame(const std::string& packageId) {
    QuorvelManager::getInstance()->CallOtherGame(packageId);
}

void ClickMoreCompany() {
    QuorvelManager::getInstance()->CallMoreCompany();
}

void addIcon(Node* frame, const _IconInfo& icon, const std::string& badgeFile) {
    // The id is copied into the handler because `icon` belongs to the page data, which is gone
    // once `init` returns.
    BtnConverter* button = makeDimmingButton(icon.path, [id = icon.packageId] { ClickMoreOtherGame(id); });
    place(frame, button, frame->pointAt(0.5f, 1))->setAnchorPoint({0.5f, 1});
    if (!icon.installed) return;

    // The press feedback ends at full opacity, so an installed game is dimmed again after it.
    button->setOpacity(installedOpacity);
    button->scheduleTick([button](float) {
        if (!button->getTouchEvent()->isPressed()) button->setOpacity(installedOpacity);
    });
    place(button, Sprite::create(badgeFile), button->pointAt(0.5f, 0))->setAnchorPoint({0.5f, 0});
}

}  // namespace

/// In fractions of the window. Icons fill each column from the bottom.
struct MoreScene::Grid {
    // The number of columns follows from the twelve icons: 2 rows make 6 columns, 4 rows make 3.
    int rows;
    // The lower left corner of the first icon; `step` is the distance from there to the next
    // column and row.
    Vec2 base;
    Vec2 step;
    float buttonY;
};

Scene* MoreScene::createScene(SceneFactory back) {
    auto* layer = makeAutoreleased<MoreScene>(std::move(back));
    layer->init();
    SafeareaManager::getInstance()->fixScreenScale(layer);
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

bool MoreScene::init() {
    constexpr Grid landscape{.rows = 2, .base = {0.03, 0.25}, .step = {0.159, 0.285}, .buttonY = 0.027f};
    constexpr Grid portrait{.rows = 4, .base = {0.047, 0.164}, .step = {0.328, 0.179}, .buttonY = 0.02f};

    BackManager* backKey = BackManager::create();
    backKey->setDefaultCallback([this] { pressBackBtn(); });
    addChild(backKey, 0, backManagerTag);
    setKeypadEnabled(true);

    const auto page = MoreManager::getInstance()->getIconlist();
    if (!page) {
        // Leaving is put off because `init` runs inside `createScene`, before this layer has been
        // added to its scene.
        runAfter(0, [this] { changeAniScene(); });
        return true;
    }
    const Grid& grid = page->screen == QRVL_SCREEN::landscape ? landscape : portrait;
    // Must precede the other two, which use the `pictureScale_` it sets.
    addBackground(*page);
    addIcons(*page, grid);
    addButtons(*page, grid);
    return true;
}

void MoreScene::onKeyReleased(KeyCode key) {
    if (key == KeyCode::back) getChildByTag<BackManager>(backManagerTag)->PushBackKey();
}

void MoreScene::addBackground(const MorePage& page) {
    Node* background = place(this, Sprite::create(page.decorations[MoreDecoration::background]), winCenter());
    const Vec2 fit{winSize().width / background->getWidth(), winSize().height / background->getHeight()};
    const Vec2 safeArea = SafeareaManager::getInstance()->getBgScale();
    background->setScale(fit.x * safeArea.x, fit.y * safeArea.y);
    // The background is stretched to fill the window, but the other pictures keep their
    // proportions by taking the smaller factor. A 1280 x 800 background in a 1280 x 720 window
    // gives factors 1 and 0.9, so they are scaled by 0.9. The safe-area factor applies to the
    // background alone.
    pictureScale_ = std::min(fit.x, fit.y);
}

void MoreScene::addIcons(const MorePage& page, const Grid& grid) {
    for (int index = 0; index < MorePage::iconCount; ++index) {
        // In portrait, index 5 gives column 1 and row 1, so its corner lies at 0.047 + 0.328 =
        // 0.375 of the width and 0.164 + 0.179 = 0.343 of the height.
        const auto [column, row] = std::div(index, grid.rows);
        const Vec2 corner = inWindow(grid.base.x + grid.step.x * column, grid.base.y + grid.step.y * row);
        Node* frame = addScaled(Sprite::create(page.decorations[MoreDecoration::iconFrame]), {0, 0}, corner);
        addIcon(frame, page.icons[index], page.decorations[MoreDecoration::installedBadge]);
    }
}

void MoreScene::addButtons(const MorePage& page, const Grid& grid) {
    const auto leave = [this] { changeAniScene(); };
    const auto button = [&](MoreDecoration::Kind kind, Handler handler) {
        return makeDimmingButton(page.decorations[kind], handler);
    };

    addScaled(button(MoreDecoration::closeButton, leave), {1, 1}, inWindow(1, 1));
    addScaled(button(MoreDecoration::publisherButton, ClickMoreCompany), {0, 0}, inWindow(grid.base.x, grid.buttonY));
    // Mirrors the publisher button: its right edge is as far from the window's right side as the
    // first column is from the left.
    addScaled(button(MoreDecoration::startButton, leave), {1, 0}, inWindow(1 - grid.base.x, grid.buttonY));
}

Node* MoreScene::addScaled(Node* picture, Vec2 anchor, Vec2 position) {
    picture->setScale(pictureScale_);
    picture->setAnchorPoint(anchor);
    return place(this, picture, position);
}

bool MoreScene::pressBackBtn() {
    changeAniScene();
    return true;
}

void MoreScene::changeAniScene() {
    if (!back_) return;
    // Emptying `back_` makes a second press during the fade do nothing, so the next scene is built
    // only once. A page created with an empty `back` cannot be left.
    Scene* next = std::exchange(back_, nullptr)();
    ZoAudioEngine::sharedEngine()->moveTo(next);
    Director::getInstance().fadeToScene(next, leaveSeconds);
}

}  // namespace dusk
