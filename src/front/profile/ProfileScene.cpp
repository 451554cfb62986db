/*
 * Shows a card for each save slot and starts, deletes or leaves from there. The save manager's
 * current slot is the shared state: choosing a card sets it before play begins, and the highlight
 * is read back from it. Two hidden popups ask before deleting and before leaving, and while one is
 * open the menus beneath are off. Buttons and the back key both go through the same toggles, which
 * keeps popups and menus in step.
 */
#include "front/profile/ProfileScene.h"

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/transition/WyFadeTransition.h"
#include "front/FrontScene.h"
#include "platform/QuorvelManager.h"
#include "platform/consent/ConsentFlow.h"
#include "platform/more/MoreScene.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

struct TitleSetting {
    float size;
    float y;
};
constexpr TitleSetting usualTitle{64, 558};
constexpr TitleSetting koreanOrJapaneseTitle{60, 564};

// Fractions of the window.
constexpr Vec2 startPlace{0.5f, 0.07f};
constexpr Vec2 exitPlace{0.9648f, 0.9375f};
constexpr float cardSpacing = 0.25f;
constexpr float cardY = 0.45f;

constexpr float startCaptionSize = 28;
constexpr float exitCaptionSize = 20;
constexpr float fadeSeconds = 0.2f;

bool isSceneChanging() {
    return WyFadeTransition::sharedManager()->isChanging();
}

}  // namespace

Scene* ProfileScene::scene() {
    return sceneHolding<ProfileScene>();
}

bool ProfileScene::init() {
    for (const char* sound :
         {"ui_push_button", "ui_push_button_large", "ui_popup_close", "ui_popup_open", "ui_game_start"}) {
        preloadSound(sound);
    }
    GameDataManager::checkHaveStorageData();
    setKeypadEnabled(true);
    loadSheet("ui_common");
    loadSheet("profile");
    ZoAudioEngine::sharedEngine()->playBackgroundMusic("bgm_status.ogg", true);

    addSprite(this, "profile_bg.png", winCenter());
    addTitle();
    addMainMenu();
    addPopups();
    return true;
}

void ProfileScene::addTitle() {
    const Global::Type language = GlobalString::get().getGlobalType();
    // Size and height are chosen as a pair: Korean and Japanese get 60 at height 564, other
    // languages 64 at 558.
    const auto [size, y] = language == Global::ko || language == Global::ja ? koreanOrJapaneseTitle : usualTitle;
    addLabel(this, localized("g_profileTitle"), {winCenter().x, y}, {.size = size, .color = colors::title});
}

void ProfileScene::addMainMenu() {
    menu_ = addMenu(this);
    addButton(
        menu_, localized("g_gameStart"), startCaptionSize, {"button_game_start_off.png", "button_game_start_on.png"},
        pointAt(startPlace.x, startPlace.y), [this] { startGame(); }, ClickSound::pushButtonLarge);
    addButton(menu_, "", exitCaptionSize, ButtonPictures::pair("button_exit"), pointAt(exitPlace.x, exitPlace.y),
              [this] { toggleMoreGameLayer(); });

    for (int slot = 0; slot < GameDataManager::slotCount; ++slot) {
        // The slot is captured by value, as the handlers run long after the loop variable is gone.
        const auto onSelect = [this, slot] { selectSlot(slot); };
        const auto onDelete = [this, slot] { askToDelete(slot); };
        // The cards stand a quarter of the window apart: slot 0 at 0.25, slot 1 at 0.5, slot 2 at
        // 0.75.
        const Vec2 position = pointAt(cardSpacing * static_cast<float>(slot + 1), cardY);
        cards_.emplace_back(place(menu_, ProfileSlotMenuItem::create(slot, onSelect, onDelete), position));
    }
    // The highlight needs all the cards in place, since it goes through them and compares each
    // index with the current slot.
    highlightCurrentSlot();
}

void ProfileScene::addPopups() {
    const auto onDelete = [this] { deleteSlot(); };
    const auto onKeep = [this] { toggleDeleteLayer(); };
    deletePopup_ = addHidden(this, ConfirmLayer::create(localized("g_dellProfile"), onDelete, onKeep));

    const auto onStay = [this] { toggleMoreGameLayer(); };
    const auto onMore = [this] { changeMoreGameScene(); };
    exitPopup_ =
        addHidden(this, MoreGameLayer::create(localized("g_profile_layer_moregame"), exitGame, onStay, onMore));
}

void ProfileScene::highlightCurrentSlot() {
    const int current = GameDataManager::sharedManager()->getSlotIdx();
    for (int slot = 0; slot < std::ssize(cards_); ++slot) cards_[slot]->setHighlighted(slot == current);
}

void ProfileScene::selectSlot(int slot) {
    playSound("ui_push_button");
    // This has to come before startGame, which takes no slot and plays the current one.
    GameDataManager::sharedManager()->selectSlot(slot);
    highlightCurrentSlot();
    startGame();
}

void ProfileScene::startGame() {
    // A press during a running transition is ignored, so that the game is not started twice.
    if (isSceneChanging()) return;
    setMenusEnabled(false);
    playCurrentSlot();
}

void ProfileScene::askToDelete(int slot) {
    // The popup's handler takes no argument, so the slot is kept here until the player confirms.
    slotToDelete_ = slot;
    toggleDeleteLayer();
}

void ProfileScene::deleteSlot() {
    GameDataManager* saves = GameDataManager::sharedManager();
    // Read before the deletion, which changes the current slot. If slot 0 is highlighted and slot
    // 2 is deleted, slot 0 is current again afterwards.
    const int highlighted = saves->getSlotIdx();
    saves->deleteDictAndFile(slotToDelete_);
    saves->deleteSystem(slotToDelete_);
    saves->selectSlot(highlighted);  // resetting a slot's settings has made that slot the current one

    // The card reads the save manager, so it is refreshed only once the data is gone.
    cards_[slotToDelete_]->setProfileData();
    toggleDeleteLayer();
}

void ProfileScene::changeMoreGameScene() {
    // When the view is not available the request goes to the other manager and this scene stays as
    // it is, with the popup still open.
    if (!MoreManager::getInstance()->isMoreViewOk()) return QuorvelManager::getInstance()->CallMoreCompany();

    // From here on the scene is on its way out. The main menu is already off because the popup is
    // open; the back key and the popup's own buttons must be switched off too, or they could act
    // during the fade.
    setKeypadEnabled(false);
    exitPopup_->setLayerMenu(false);
    ZoAudioEngine::sharedEngine()->stopBackgroundMusic();
    const auto leave = [] { ConsentFlow::changeScene(MoreScene::createScene(ProfileScene::scene)); };
    // The curtain starts fully transparent and turns black within 0.2 seconds; the scene changes
    // only after that.
    Node* curtain = place(this, ColorLayer::create({0, 0, 0, 0}), {});
    curtain->runAction(act::sequence({act::fadeIn(fadeSeconds), leave}));
}

void ProfileScene::exitGame() {
    Director::getInstance().end();
}

void ProfileScene::onKeyReleased(KeyCode key) {
    if (key != KeyCode::back || isSceneChanging()) return;
    // The back key first closes an open delete question. Otherwise it opens the exit question, or
    // closes it if it is showing.
    if (deletePopup_->isVisible() && !exitPopup_->isVisible()) return toggleDeleteLayer();
    toggleMoreGameLayer();
}

void ProfileScene::toggle(PopUpLayer& popup) {
    const bool opening = !popup.isVisible();
    // The menus change only if the popup took the request. Otherwise they keep their state, so
    // they cannot be enabled under a popup that stays open.
    if (popup.setAnimateVisible(opening)) setMenusEnabled(!opening);
}

void ProfileScene::setMenusEnabled(bool enabled) {
    menu_->setEnabled(enabled);
    // Without this loop the delete buttons would still answer beneath an open popup.
    for (const auto& card : cards_) card->setDeleteEnabled(enabled);
}

}  // namespace dusk
