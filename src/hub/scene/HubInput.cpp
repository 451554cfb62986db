// The hub: touches, the back key, and switching its input off and on.

#include "framework/transition/WyFadeTransition.h"
#include "hub/home/SceneMainNode.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/map/MapSelectNode.h"
#include "hub/scene/HubTabBar.h"
#include "hub/scene/MoneyDisplay.h"
#include "hub/scene/StatusScene.h"

namespace dusk {
namespace {

constexpr float doubleTapWindow = 0.3f;

}  // namespace

bool StatusScene::onTouchBegan(const Touch& touch) {
    // Only one finger is followed. Another is accepted, but its id differs from trackedTouch_, so
    // its moves and its end are ignored.
    if (trackedTouch_ != noTouch) return true;

    trackedTouch_ = touch.id;
    if (BaseInvenNode* page = pageOf(panel_)) page->processTouchBegan(touch.location);
    // The map is no BaseInvenNode and pageOf() gives null for it, so it is served separately here
    // and on release.
    if (panel_ == HubPanel::map) mapPage_->saveStartInnerPos();
    return true;
}

void StatusScene::onTouchMoved(const Touch& touch) {
    if (touch.id != trackedTouch_) return;

    if (panel_ == HubPanel::items) itemsPage_->processDragInvenPageChange(touch.location);
    if (BaseInvenNode* page = pageOf(panel_)) page->processTouchMoved(touch.location);
}

void StatusScene::onTouchEnded(const Touch& touch) {
    if (touch.id != trackedTouch_) return;

    // Cleared before the release is handled, so whatever the release sets off finds no touch in
    // progress.
    trackedTouch_ = noTouch;
    if (BaseInvenNode* page = pageOf(panel_)) page->processTouchEnded(touch.location);
    if (panel_ == HubPanel::map) mapPage_->checkSlotSprite(touch.location);
}

void StatusScene::onTouchCancelled(const Touch& touch) {
    // Ends like a release, so the page is not left in the middle of a drag.
    onTouchEnded(touch);
}

void StatusScene::onKeyReleased(KeyCode key) {
    if (key == KeyCode::back) back();
}

void StatusScene::back() {
    if (WyFadeTransition::sharedManager()->isChanging() || backLayer()) return;
    // Without input the hub is on its way out, or its last popup is still fading.
    if (isTouchEnabled()) backStatus();
}

// True on the second tap of a pair. The first call returns false and sets the flag; the second
// returns true and clears it, so a third tap starts a new pair. calcDbTouch() drops a first tap
// after 0.3 s.
bool StatusScene::countTap() {
    doubleTapSeconds_ = 0;
    return std::exchange(doubleTapPending_, !doubleTapPending_);
}

void StatusScene::calcDbTouch(float dt) {
    if (!doubleTapPending_) return;

    doubleTapSeconds_ += dt;
    if (doubleTapSeconds_ >= doubleTapWindow) doubleTapPending_ = false;
}

void StatusScene::setBackButtonEnabled(bool enabled) {
    backMenu_->setEnabled(enabled);
}

void StatusScene::setStatusMenu(bool enabled) {
    // The end of a touch may not arrive once input is off, and a stale id here would make
    // onTouchBegan() ignore later fingers.
    trackedTouch_ = noTouch;
    setTouchEnabled(enabled);
    for (Menu* menu : std::initializer_list<Menu*>{backMenu_, tabBar_, topMenu_, money_}) menu->setEnabled(enabled);

    home_->setMenusEnabled(enabled);
    mapPage_->setMenusEnabled(enabled);
    for (HubPanel panel : allHubPanels) {
        if (BaseInvenNode* page = pageOf(panel)) page->setMenusEnabled(enabled);
    }
}

}  // namespace dusk
