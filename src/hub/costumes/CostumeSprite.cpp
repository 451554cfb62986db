/*
 * Draws one costume as a card and answers for its state: worn or not, and how many of its bonuses
 * are open. The card holds a pointer to the hero's costume and writes the seen count straight into
 * it, so that count outlasts the card. The worn mark and the new-bonus mark are decided once, at
 * creation; a costume put on or taken off needs new cards to show it.
 */
#include "hub/costumes/CostumeSprite.h"

#include <algorithm>

#include "data/shop/InAppPurchaseManager.h"
#include "data/text/GlobalString.h"
#include "framework/Layout.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr int columns = 3;
constexpr Vec2 firstCard{116, 430};
constexpr Size cardPitch{186.8f, 210};

constexpr float pictureScale = 0.9f;
constexpr Vec2 nameOffset{0, -64};
constexpr LabelStyle nameStyle{.size = 20, .fit = {156, 0}};
constexpr Pulse wornPulse{.first = 0, .second = 155};
constexpr Pulse newBonusPulse{.first = 155, .second = 0};

// From back to front: the highlights lie behind the picture, and the two marks in front of it.
enum Z { highlightZ = 1, pictureZ, wornZ, newBonusZ };

GameObject& hero() {
    return *World::get()->hero;
}

Sprite* addHighlight(Node* card) {
    Sprite* highlight = addSprite(card, "costume_bt_down.png", card->getCenter(), highlightZ);
    highlight->setVisible(false);
    return highlight;
}

void addWornMark(Node* card) {
    const GlobalString& strings = GlobalString::get();
    Sprite* mark = addSprite(card, strings.getGlobalTypeKJE("costume_equip_", ".png"), card->getCenter(), wornZ);
    pulse(addSprite(mark, strings.getGlobalTypeKJE("costume_equip_glow_", ".png"), mark->getCenter()), wornPulse);
}

Sprite* addNewBonusMark(Node* card) {
    Sprite* mark = addSprite(card, "upgrade.png", card->pointAt(0.5f, 0.35f), newBonusZ);
    // The glow is a child of the mark, so hiding the mark hides both.
    pulse(addSprite(mark, "upgrade_glow.png", mark->getCenter()), newBonusPulse);
    return mark;
}

}  // namespace

CostumeSprite* CostumeSprite::create(CostumeItem* costume) {
    auto* card = makeAutoreleased<CostumeSprite>();
    card->initWithInAppData(costume);
    return card;
}

Sprite* CostumeSprite::createPicture(const CostumeItem& costume) {
    const std::string& frame = costume.product->picture;
    Sprite* picture = Sprite::createWithSpriteFrameName(frame.empty() ? "icon_missing.png" : frame);
    picture->setScale(pictureScale);
    return picture;
}

void CostumeSprite::initWithInAppData(CostumeItem* costume) {
    // Set first, since findBeforeEffectCnt reads it further down.
    costume_ = costume;
    setPicture("costume_bt.png");
    place(this, createPicture(*costume), pointAt(0.5f, 0.6f), pictureZ);
    addLabel(this, localized(costume->product->nameId), getCenter() + nameOffset, nameStyle, pictureZ);
    glow_ = addHighlight(this);
    glass_ = addHighlight(this);

    if (costume->worn) addWornMark(this);
    // With 2 bonuses seen and 3 open the mark appears; with equal counts newBonusMark_ stays null.
    if (costume->bought && costume->seenBonusCount < findBeforeEffectCnt()) newBonusMark_ = addNewBonusMark(this);
}

void CostumeSprite::setPositionByTypeAndOrder(InvenType type, int order) {
    // The order is recorded even outside the grid, because getIndex depends on it.
    setTypeAndOrder(type, order);
    if (!isInGrid()) return;

    const auto column = static_cast<float>(order % columns);
    const auto row = static_cast<float>(order / columns);
    // Rows go downwards. Order 4 is column 1 of row 1: x = 116 + 186.8 = 302.8 and y = 430 - 210 =
    // 220.
    setPosition(firstCard + Vec2{cardPitch.width * column, -cardPitch.height * row});
}

const void* CostumeSprite::getSpriteData() const {
    // The product stays the same when the cards are rebuilt, so the page can find its selection
    // again.
    return costume_->product;
}

bool CostumeSprite::changeCostume() {
    return costume_->worn ? hero().unequipCostume(getIndex()) : hero().equipCostume(getIndex());
}

int CostumeSprite::countOpenBonuses(const CostumeItem& costume, int heroLevel) {
    // Only bonuses with a stored value are counted, so a costume without any has none open. A
    // bonus is open from its unlock level on.
    const auto isOpen = [&](const auto& bonus) { return costume.unlockLevel(bonus.first) <= heroLevel; };
    return static_cast<int>(std::ranges::count_if(costume.bonusValues, isOpen));
}

int CostumeSprite::findBeforeEffectCnt() const {
    return countOpenBonuses(*costume_, hero().level());
}

void CostumeSprite::markBonusesSeen() {
    costume_->seenBonusCount = findBeforeEffectCnt();
    if (newBonusMark_) newBonusMark_->setVisible(false);
}

}  // namespace dusk
