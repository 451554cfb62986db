/*
 * Runs the page on which costumes are picked, bought, worn and reforged. The card under the
 * tooltip is the shared state: the button handlers fetch it through tooltipCard and do nothing
 * without one. Buying and changing a costume update the hero first, then the hub, and then call
 * spriteRefresh, which replaces all cards and selects the same costume again. A reforge goes from
 * itemReforge to a pending result in reforgeLayer_, and reaches the costume only in decideReforge.
 */
#include "hub/costumes/CostumeInvenNode.h"

#include <algorithm>

#include "data/shop/InAppPurchaseManager.h"
#include "data/text/GlobalString.h"
#include "hub/costumes/CostumeBonusText.h"
#include "hub/costumes/CostumeSprite.h"
#include "hub/inventory/HeroSubTabs.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "hub/scene/StatusScene.h"
#include "platform/QuorvelManager.h"
#include "state/save/GameDataManager.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

// The bounds given to reforgeData for the values a costume starts with when it is bought.
constexpr float firstRollLow = 0.1f;
constexpr float firstRollHigh = 0.3f;
constexpr float reforgePictureScale = 0.7f;

// In the left container.
constexpr Vec2 reforgePosition{745.536f, 152};
constexpr Vec2 buyPosition{827.904f, 152};
constexpr Vec2 equipPosition{910.272f, 152};
constexpr float captionSize = 20;
constexpr float priceSize = 22;
constexpr float rubyScale = 0.5f;

// The tooltip's lines, in its content.
constexpr float openingBottom = 192;
constexpr float openingTop = 364;
constexpr float lineX = 331.584f;
constexpr float linesTop = 26;
constexpr float lineGap = 20;
constexpr float linesShown = 118;
constexpr LabelStyle lineStyle{.size = 18, .box = {295.68f, 0}, .align = TextHAlignment::left, .fit = {0, 36}};

}  // namespace

bool CostumeInvenNode::initWithStatusScene(StatusScene* hub) {
    // The base init has to come first: reforgeLayer_ and tooltipPane_ are used below and are not
    // created in this class.
    init(hub);
    reforgeLayer_->getPicture()->setPosition(reforgeLayer_->getPanel()->pointAt(0.15f, 0.52f));
    reforgeLayer_->getPicture()->setScale(reforgePictureScale);

    addSprite(this, "talent_bg_back.png", winCenter());
    addBackdrop("wear_bg.png", 1);
    subTabs_ = HeroSubTabs::create(HeroSubTabs::Tab::costumes, [hub] { hub->changeInvenNode(HubPanel::spells); });
    addChild(subTabs_, contentZ);
    addButtons();
    tooltipPane_->setOpening(openingBottom, openingTop);
    infoLabel_->setString(localized("g_hero_info"));

    // Must precede spriteRefresh, because each card compares seenBonusCount with the open bonuses
    // when it is created.
    countOldBonusesAsSeen();
    spriteRefresh();
    return true;
}

void CostumeInvenNode::addButtons() {
    pageMenu_ = addMenu(leftContainer_, contentZ);
    pageMenu_->setVisible(false);
    reforgeButton_ = addButton(pageMenu_, localized("g_reforge"), captionSize, ButtonPictures::small(), reforgePosition,
                               [this] { toggleReforgeInfoLayer(); });
    // The blank captions here and on the buy button are filled by setSpriteToolTip, which knows
    // the selected costume.
    equipButton_ =
        addButton(pageMenu_, " ", captionSize, ButtonPictures::small(), equipPosition, [this] { changeCostume(); });
    buyButton_ = addButton(pageMenu_, " ", priceSize, ButtonPictures::pair("button_medium"), buyPosition,
                           [this] { buyCostume(); });
    // The price sits left of the middle to leave room for the ruby on its right.
    buyButton_->getLabel()->setPosition(buyButton_->pointAt(0.45f, 0.5f));
    addOpacitySprite(buyButton_, "ruby_s.png", buyButton_->pointAt(0.65f, 0.5f), 1)->setScale(rubyScale);
}

void CostumeInvenNode::countOldBonusesAsSeen() {
    for (CostumeItem& costume : hero().costumes) {
        if (!costume.bought) continue;
        // Counts what was open one level ago. For a hero of level 12 and bonuses at 5, 10 and 12
        // this gives 2, so the third still shows as new. The maximum below keeps a count of 3 if
        // the player has already seen it.
        const int oldBonuses = CostumeSprite::countOpenBonuses(costume, hero().level() - 1);
        costume.seenBonusCount = std::max(costume.seenBonusCount, oldBonuses);
    }
}

void CostumeInvenNode::setMenusEnabled(bool enabled) {
    BaseInvenNode::setMenusEnabled(enabled);
    subTabs_->setEnabled(enabled);
}

void CostumeInvenNode::spriteRefresh() {
    // Taken before the cards go. It points to the costume's product, not to the card, so it still
    // identifies the costume among the new cards.
    const void* selected = tooltipSprite_ ? tooltipSprite_->getSpriteData() : nullptr;
    removeAllCostumeSprite();
    for (int index = 0; index < std::ssize(hero().costumes); ++index) {
        // The card keeps a pointer into hero().costumes, and its order is the index later passed
        // to purchaseCostume and equipCostume. The list must therefore not be reordered or moved
        // while cards exist.
        addIcon(CostumeSprite::create(&hero().costumes[index]), InvenType::grid, index);
    }
    selectData(selected, InvenType::grid);
}

CostumeSprite* CostumeInvenNode::tooltipCard() const {
    // The cast relies on this page adding no icons but CostumeSprite. A null pointer stays null.
    return static_cast<CostumeSprite*>(tooltipSprite_.get());
}

void CostumeInvenNode::setSpriteToolTip(BaseInvenSprite* sprite) {
    // Comes first because the costume is read back through tooltipCard right after it, without a
    // null test.
    BaseInvenNode::setSpriteToolTip(sprite);
    const CostumeItem& costume = tooltipCard()->getCostume();
    const Vec2 picturePosition{winSize().width * 0.77f, winSize().height * 0.7f};
    setTooltipExtra(place(this, CostumeSprite::createPicture(costume), picturePosition, contentZ));
    showTooltipLines(costume);

    reforgeButton_->setVisible(costume.bought);
    equipButton_->setVisible(costume.bought);
    equipButton_->setString(localized(costume.worn ? "g_bUnequip" : "g_bEquip"));
    buyButton_->setVisible(!costume.bought);
    buyButton_->setString(std::to_string(costume.product->price));
}

void CostumeInvenNode::showTooltipLines(const CostumeItem& costume) {
    tooltipNode_->removeAllChildren();
    // The cursor moves down by half of each label's height plus the gap. Five lines of height 20
    // take 30 each, from 26 to -124, and the scroll limit becomes 26 + 124 - 118 = 32.
    float cursor = linesTop;
    for (const std::string& text : describeCostume(costume, hero().level())) {
        OutLineLabel* label = addLabel(tooltipNode_, text, {lineX, cursor}, lineStyle);
        if (costume.bought) label->setAnchorPoint({0.5f, 1});
        cursor -= label->getShownSize().height / 2 + lineGap;
    }
    tooltipPane_->setScrollLimit(linesTop - cursor - linesShown);
}

void CostumeInvenNode::buyCostume() {
    CostumeSprite* card = tooltipCard();
    if (!card || card->getCostume().bought) return;

    CostumeItem& costume = card->getCostume();
    // Payment comes before any change, so a refusal leaves the costume and the hero as they were.
    if (!hero().calcCash(-costume.product->price)) return hub_->togglePurchaseWarning(Stat::cash);

    // The values must be in place before the costume is put on and before markBonusesSeen, which
    // counts the open ones among them.
    costume.bonusValues = costume.reforgeData(firstRollLow, firstRollHigh);
    hero().purchaseCostume(card->getIndex());
    hero().equipCostume(card->getIndex());
    hub_->refreshEquipCostume();
    card->markBonusesSeen();

    playSound("ui_purchase");
    save();
    hub_->refreshGoldStuffs();
    // Replaces the cards, so card must not be used beyond this point.
    spriteRefresh();
    if (std::ranges::all_of(hero().costumes, &CostumeItem::bought)) {
        const int slot = GameDataManager::sharedManager()->getSlotIdx();
        QuorvelManager::getInstance()->setAchieveSlot(ACHIEVE_TYPE::allCostumes, slot);
    }
}

void CostumeInvenNode::changeCostume() {
    // A refused change leaves nothing to redraw.
    if (!tooltipCard() || !tooltipCard()->changeCostume()) return;

    hub_->refreshEquipCostume();
    spriteRefresh();
}

void CostumeInvenNode::toggleReforgeInfoLayer() {
    BaseInvenNode::toggleReforgeInfoLayer();
    // The base call has already switched the layer, so this holds only when it was just opened;
    // closing it marks nothing.
    if (reforgeLayer_->isVisible() && tooltipCard()) tooltipCard()->markBonusesSeen();
}

void CostumeInvenNode::setReforgeData() {
    if (!tooltipCard()) return;

    const CostumeItem& costume = tooltipCard()->getCostume();
    reforgeLayer_->setSubject(costume.product->picture, localized(costume.product->nameId));
    reforgeLayer_->setPrices(costume.goldReforgePrice, costume.cashReforgePrice);
    reforgeLayer_->showLines(describeCostumeRoll(costume, hero().level(), reforgeLayer_->getPendingResult()));
}

void CostumeInvenNode::itemReforge(float low, float high) {
    // The roll is only shown here. The costume keeps its present values until decideReforge.
    if (tooltipCard()) showRoll(tooltipCard()->getCostume().reforgeData(low, high));
}

void CostumeInvenNode::decideReforge() {
    const CostumeSprite* card = tooltipCard();
    if (!card || reforgeLayer_->getPendingResult().empty()) return;

    BaseInvenNode::decideReforge();
    // A worn costume is taken off while it still holds the old values and put on again with the
    // new ones. Replacing them while it is worn would have the two calls work from different
    // values. The pending result is read after the base call, which therefore has to leave it in
    // place.
    const bool wasWorn = hero().unequipCostume(card->getIndex());
    card->getCostume().bonusValues = reforgeLayer_->getPendingResult();
    if (wasWorn) hero().equipCostume(card->getIndex());
    finishReforge();
}

}  // namespace dusk
