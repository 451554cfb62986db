// What pauses the battle: the in-game menu with its two questions, and the shop.

#include "battle/hud/ControllerLayer.h"
#include "battle/hud/HudLayers.h"
#include "battle/hud/StageSmallPopup.h"
#include "battle/hud/controls/ReviveButtons.h"
#include "battle/hud/controls/VirtualPad.h"
#include "battle/view/ImageManager.h"
#include "data/text/GlobalString.h"
#include "front/options/IngameOptionLayer.h"
#include "hub/shop/ShopLayer.h"
#include "popup/ConfirmLayer.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr float pauseButtonFromRight = 73.92f;
constexpr float pauseButtonY = 580;

// Gates the in-game menu and the ordinary shop. In any other state, such as a pending defeat,
// their toggles do nothing. Paused must pass too, or an open popup could not be closed again.
bool isPlayingOrPaused() {
    const WorldState state = World::get()->state;
    return state == WorldState::playing || state == WorldState::paused;
}

}  // namespace

// The kind of stage is read once here and fixes the return question and which toggle closes the
// shop. Each popup gets as its closing handler the same toggle that opens it, so these toggles
// must work in both directions.
void ControllerLayer::buildMenus() {
    const bool dungeon = World::get()->inDungeon();
    const auto onMenu = [this] { toggleIngameMenu(); };
    const auto onRetry = [this] { toggleRetry(); };
    const auto onReturn = [this] { toggleReturnMenu(); };
    const auto onShop = [this, dungeon] { dungeon ? toggleShopDungeon() : toggleShop(); };

    pauseMenu_ = addMenu(this);
    addButton(pauseMenu_, " ", 20, ButtonPictures::pair("button_pause"),
              {winSize().width - pauseButtonFromRight, pauseButtonY}, onMenu, ClickSound::none);

    ingameMenu_ = IngameOptionLayer::create(localized("g_pause"), onMenu, onRetry, onReturn);
    ingameMenu_->getSimpleConfig()->setControlsCallback([this] { refreshPadPos(); });
    returnConfirmation_ = ConfirmLayer::create(
        localized(dungeon ? "g_stop_game_question" : "g_exit"), [this] { backToWorldMap(); }, onReturn);
    retryConfirmation_ = ConfirmLayer::create(
        localized("g_game_retry"), [this] { clickRetryMenu(); }, onRetry);
    shop_ = ShopLayer::create(localized("g_shop"), nullptr, onShop);

    addHidden(this, ingameMenu_.get(), hudZ::popups);
    addHidden(this, returnConfirmation_.get(), hudZ::popups);
    addHidden(this, retryConfirmation_.get(), hudZ::popups);
    // Above the other popups, because in a dungeon the shop opens over the revive offer, which
    // stays visible beneath it.
    addHidden(this, shop_.get(), hudZ::shop);
}

/// Popups do not block what lies under them, so each switches all of it off while it is open.
void ControllerLayer::setControlsEnabled(bool enabled) {
    // Held controls are let go before touches go off, since the end of a touch already begun may
    // no longer arrive.
    if (!enabled) releaseControls();
    setTouchEnabled(enabled);
    pauseMenu_->setEnabled(enabled);
    reviveButtons_->setEnabled(enabled);
}

void ControllerLayer::pauseBattle() {
    World& world = *World::get();
    // Keeps the state to return to: playing becomes state paused with previousState playing. A
    // second pause without a resume would store paused there, and the battle would stay paused
    // after resuming.
    world.previousState = std::exchange(world.state, WorldState::paused);
    view_->pauseChildrenAnimation();
}

void ControllerLayer::resumeBattle() {
    World& world = *World::get();
    // Swaps back what pauseBattle stored, leaving paused in previousState.
    std::swap(world.state, world.previousState);
    view_->resumeChildrenAnimation();
}

void ControllerLayer::toggleIngameMenu() {
    if (!isPlayingOrPaused()) return;
    // Touches still on mean that no popup holds the controls, so this call is an opening one.
    if (isTouchEnabled()) return onIngameMenu();
    if (!ingameMenu_->setAnimateVisible(false)) return;
    setControlsEnabled(true);
    resumeBattle();
    // The pad's kind may have been changed in the menu's options.
    pad_->readKind();
}

void ControllerLayer::onIngameMenu(Node*) {
    if (World::get()->state != WorldState::playing || !isTouchEnabled()) return;
    // The popup is asked first: if it refuses, the battle must go on with its controls untouched.
    if (!ingameMenu_->setAnimateVisible(true)) return;
    setControlsEnabled(false);
    pauseBattle();
}

void ControllerLayer::listenToBackground() {
    // With the menu or the return question already up, a toggle would close the menu and set the
    // battle running in the background.
    if (!ingameMenu_->isVisible() && !returnConfirmation_->isVisible()) toggleIngameMenu();
}

// Back closes the topmost layer first: a question, then whatever the menu handles itself, then the
// menu. With nothing open it opens the menu.
void ControllerLayer::onKeyReleased(KeyCode key) {
    if (key != KeyCode::back) return;
    if (returnConfirmation_->isVisible()) return toggleReturnMenu();
    if (retryConfirmation_->isVisible()) return toggleRetry();
    if (ingameMenu_->isVisible() && ingameMenu_->back()) return;
    toggleIngameMenu();
}

void ControllerLayer::toggleRetry() {
    toggleConfirmation(*retryConfirmation_);
}

void ControllerLayer::toggleReturnMenu() {
    toggleConfirmation(*returnConfirmation_);
}

void ControllerLayer::toggleConfirmation(ConfirmLayer& confirmation) {
    // The menu's own buttons tell the direction: enabled means no question is up, so one opens and
    // they go off; disabled means it closes and they come back. Touches and the pause stay as the
    // menu set them.
    const bool asking = ingameMenu_->getMenu()->isEnabled();
    if (confirmation.setAnimateVisible(asking)) ingameMenu_->setLayerMenu(!asking);
}

void ControllerLayer::toggleShop(Stat::Att wanted) {
    if (!isPlayingOrPaused()) return;
    // Opening is tried first, and its refusal leads to closing. A shop in mid-animation refuses
    // both, so neither the controls nor the state change.
    if (shop_->setAnimateVisible(true)) {
        if (wanted == Stat::cash) shop_->selectTab(ShopLayer::Tab::cash);
        if (wanted == Stat::gold) shop_->selectTab(ShopLayer::Tab::gold);
        setControlsEnabled(false);
        pauseBattle();
    } else if (shop_->setAnimateVisible(false)) {
        setControlsEnabled(true);
        resumeBattle();
    }
}

void ControllerLayer::toggleShopDungeon() {
    if (shop_->setAnimateVisible(true)) {
        // Touches are already off because of the revive offer, so only the offer's buttons need
        // switching. Pausing also keeps the offer from running out, which it can do only while
        // playing.
        revivePopup_->setLayerMenu(false);
        pauseBattle();
    } else if (shop_->setAnimateVisible(false)) {
        // Gold may have been bought meanwhile, and the label still shows the old amount.
        revivePopup_->refreshReviveFee();
        revivePopup_->setLayerMenu(true);
        resumeBattle();
    }
}

}  // namespace dusk
