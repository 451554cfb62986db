/*
 * Builds the terms screen and turns its touches into ticks, opened pages or a stored consent. The
 * menu items all carry a tag and report to one handler, which chooses the action by it. Whether a
 * row is accepted is kept nowhere but in the visibility of its check mark, and the OK button is
 * enabled from the two marks. Accepting stores the consent and moves on to whatever follows the
 * terms.
 */
#include "platform/consent/AgreeLayer.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/ui/MenuItemSprite.h"
#include "framework/Layout.h"
#include "platform/consent/AgreeManager.h"
#include "platform/consent/ConsentFlow.h"

namespace dusk {
namespace {

// Indexed by serviceRow and privacyRow, so the order must match those tags.
constexpr struct {
    const char* picture;
    float rise;  ///< above the board's centre
} rows[] = {{"agree/CheckButton_Service.png", 75}, {"agree/CheckButton_Privacy.png", -15}};

constexpr float innerBoardDrop = 15;
constexpr Size tickArea{200, 70};
constexpr float checkMarkInset = 30;
constexpr float linkInset = 20;
constexpr float okY = 10;
constexpr int menuZ = 2;
constexpr int checkMarkZ = 3;
constexpr Color3 pressedTint{166, 166, 166};
constexpr Color3 disabledTint{120, 120, 120};

// One picture serves all three states: as it is, darkened to about 65% (166 of 255) when pressed,
// and to about 47% when disabled.
MenuItem* makeButton(const char* file) {
    const auto tinted = [file](Color3 tint) {
        Sprite* sprite = Sprite::create(file);
        sprite->setColor(tint);
        return sprite;
    };
    return MenuItemSprite::create(Sprite::create(file), tinted(pressedTint), tinted(disabledTint));
}

}  // namespace

Scene* AgreeLayer::scene() {
    auto* layer = makeAutoreleased<AgreeLayer>();
    layer->init();
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

bool AgreeLayer::init() {
    Sprite* board = place(this, Sprite::create("agree/Board.png"), winCenter());
    // The smaller ratio makes the whole board fit: a board of 800 x 1000 in a window of 720 x 1280
    // gives min(0.9, 1.28) = 0.9.
    board->setScale(std::min(winSize().width / board->getWidth(), winSize().height / board->getHeight()));
    place(board, Sprite::create("agree/InBoard.png"), board->pointAt(0.5f, 1) - Vec2{0, innerBoardDrop})
        ->setAnchorPoint({0.5f, 1});

    Menu* menu = addMenu(board, menuZ);
    addRow(board, menu, serviceRow);
    addRow(board, menu, privacyRow);
    okButton_ = addItem(menu, makeButton("agree/OkButton.png"), ok, {0.5f, 0}, {board->getWidth() / 2, okY});
    okButton_->setEnabled(false);

    setKeypadEnabled(true);
    return true;
}

void AgreeLayer::addRow(Node* board, Node* menu, int row) {
    const Vec2 centre = board->getCenter() + Vec2{0, rows[row].rise};
    const Rect box = place(board, Sprite::create(rows[row].picture), centre)->getBoundingBox();

    // The tick item has no picture. It is a bare touch area that starts at the left edge of the
    // row's picture, and the mark is a separate sprite drawn above the menu.
    MenuItem* tick = MenuItem::create();
    tick->setContentSize(tickArea);
    addItem(menu, tick, row, {0, 0.5f}, {box.minX(), centre.y});
    // Relies on the link tags following the row tags in the same order: serviceLink (2) +
    // privacyRow (1) is privacyLink (3).
    addItem(menu, makeButton("agree/LinkButton.png"), serviceLink + row, {1, 0.5f}, {box.maxX() - linkInset, centre.y});

    checkMarks_[row] =
        place(board, Sprite::create("agree/Check.png"), {box.minX() + checkMarkInset, centre.y}, checkMarkZ);
    checkMarks_[row]->setVisible(false);
}

MenuItem* AgreeLayer::addItem(Node* menu, MenuItem* item, int tag, Vec2 anchor, Vec2 position) {
    item->setTag(tag);
    item->setAnchorPoint(anchor);
    item->setCallback([this](Node* sender) { cb_button_touched(sender); });
    return place(menu, item, position);
}

void AgreeLayer::cb_button_touched(Node* sender) {
    switch (sender->getTag()) {
        case serviceLink: return AgreeManager::getInstance()->click_service_policy();
        case privacyLink: return AgreeManager::getInstance()->click_personal_policy();
        case ok: return accept();
        // Only the tags 0 and 1 are left here, and both are valid indices of the check marks.
        default: return toggleRow(sender->getTag());
    }
}

// The button is worked out anew from both marks at each touch, so taking a tick back disables OK
// again.
void AgreeLayer::toggleRow(int row) {
    checkMarks_[row]->setVisible(!checkMarks_[row]->isVisible());
    okButton_->setEnabled(checkMarks_[serviceRow]->isVisible() && checkMarks_[privacyRow]->isVisible());
}

// Input is cut off first, so that neither the back key nor a second OK acts while the scene is
// being replaced.
void AgreeLayer::accept() {
    setKeypadEnabled(false);
    okButton_->setEnabled(false);
    AgreeManager::getInstance()->cdn_data_save();
    ConsentFlow::changeScene(ConsentFlow::sceneAfterTerms());
}

void AgreeLayer::onKeyReleased(KeyCode key) {
    if (key != KeyCode::back) return;
    // A second release of the key must not end the application twice.
    setKeypadEnabled(false);
    Director::getInstance().end();
}

}  // namespace dusk
