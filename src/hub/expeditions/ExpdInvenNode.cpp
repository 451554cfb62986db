// The expedition party page: what it shows.

#include "hub/expeditions/ExpdInvenNode.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/companions/HiredExpd.h"
#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "hub/expeditions/ExpdPanel.h"
#include "hub/expeditions/ExpdSprite.h"
#include "hub/expeditions/ExpdSynergyLayer.h"
#include "hub/expeditions/ExpdWarningLayer.h"
#include "hub/expeditions/TimeText.h"
#include "hub/scene/StatusScene.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/CpExpdArea.h"
#include "state/expeditions/ExpdManager.h"

namespace dusk {
namespace {

constexpr int controlsZ = 205;

// As fractions of the window.
constexpr Vec2 namePlace{0.77f, 0.8f};
constexpr Vec2 durationPlace{0.77f, 0.75f};
constexpr Vec2 synergyTotalPlace{0.77f, 0.675f};
constexpr Vec2 explanationPlace{0.77f, 0.45f};
constexpr Vec2 synergyButtonPlace{0.7675f, 0.3245f};
constexpr Vec2 startPlace{0.5f, 0.08f};

constexpr LabelStyle headingStyle{.size = 22, .fit = {316.8f, 0}};
constexpr LabelStyle explanationStyle{.size = 22, .box = {316.8f, 0}, .fit = {0, 96}};
// In addLabels half of this is added to the explanation's centre: in a window 640 high, 288 + 100
// puts the top of the text at 388.
constexpr float explanationHeight = 200;  ///< the text stands at the top of it, above the synergy button
constexpr LabelStyle synergyStyle{.size = 18, .fit = {280, 0}};
constexpr float startCaptionSize = 20;

Vec2 inWindow(Vec2 place) {
    return {winSize().width * place.x, winSize().height * place.y};
}

ExpdSprite& asExpd(BaseInvenSprite* sprite) {
    // Relies on this page creating no sprites but ExpdSprite; the pointer must not be null.
    return static_cast<ExpdSprite&>(*sprite);
}

}  // namespace

bool ExpdInvenNode::initWithStatusScene(StatusScene* hub) {
    init(hub);
    addBackdrop("00_expedition_hero_bg.png");
    addGrid();
    addLabels();
    addButtons();

    // The button in the page and the layer itself share one toggle, so the same call opens and
    // closes it.
    synergyLayer_ = addHidden(hub, ExpdSynergyLayer::create([this] { toggleExpdSynergyLayer(); }), StatusScene::popupZ);
    // The warning is the hub's too: it is still fading out when the start takes this page away.
    warningLayer_ = ExpdWarningLayer::create(
        "", [this] { startExpd(); }, [this] { toggleEquipHiredLayer(); });
    addHidden(hub, warningLayer_.get(), StatusScene::popupZ);
    // No area is set yet, so this only refreshes the grid's marks and leaves the start button
    // disabled.
    spriteRefresh();
    return true;
}

void ExpdInvenNode::addGrid() {
    for (CpHiredMan& companion : HiredManManager::get().companions()) {
        const int index = companion.definition->index;
        // The icon is made once and keeps a pointer to the manager's companion. spriteRefresh
        // updates these icons in place, unlike those of the party row.
        ExpdSprite* icon = ExpdSprite::create(&companion, this);
        icon->setVisible(index < ExpdSprite::gridCells);
        // Companions beyond the first gridCells share the same cells: index gridCells + 2 lands in
        // cell 2, but starts hidden.
        addIcon(icon, InvenType::grid, index % ExpdSprite::gridCells);
    }
}

void ExpdInvenNode::addLabels() {
    nameLabel_ = addLabel(this, "", inWindow(namePlace), headingStyle, controlsZ);
    durationLabel_ = addLabel(this, "", inWindow(durationPlace), headingStyle, controlsZ);
    synergyTotalLabel_ = addLabel(this, "", inWindow(synergyTotalPlace), headingStyle, controlsZ);

    const Vec2 top = inWindow(explanationPlace) + Vec2{0, explanationHeight / 2};
    addLabel(this, localized("g_expd_bonus_explain"), top, explanationStyle, controlsZ)->setAnchorPoint({0.5f, 1});
}

void ExpdInvenNode::addButtons() {
    menu_ = addMenu(this, controlsZ);
    synergyButton_ = addButton(menu_, "", synergyStyle.size, {"00_expedition_hero.png"}, inWindow(synergyButtonPlace),
                               [this] { toggleExpdSynergyLayer(); });
    // Labels for the largest number of synergies are made once, as children of the button, and
    // refreshSynergyLabels hides the spare ones. Rows 0, 1 and 2 stand at heights 0.7, 0.5 and
    // 0.3.
    for (int row = 0; row < CpExpdArea::maxSynergies; ++row) {
        const Vec2 position = synergyButton_->pointAt(0.5f, 0.7f - 0.2f * static_cast<float>(row));
        synergyLabels_.emplace_back(addLabel(synergyButton_, "", position, synergyStyle, 1));
    }
    // The button leads to checkEquipHired, not straight to startExpd, so that the player can be
    // asked first.
    startButton_ = addButton(menu_, localized("g_expd_start"), startCaptionSize, ButtonPictures::set("button_large"),
                             inWindow(startPlace), [this] { checkEquipHired(); });
}

void ExpdInvenNode::setMenusEnabled(bool enabled) {
    BaseInvenNode::setMenusEnabled(enabled);
    // menu_ is this page's own, so it has to be switched along with the base's menus.
    menu_->setEnabled(enabled);
}

CpExpdArea* ExpdInvenNode::findAreaWithPanel(const ExpdPanel& panel) {
    for (CpExpdArea& area : ExpdManager::get().areas()) {
        // The panel's pointer is only compared, not followed, so an area that no longer exists
        // simply matches nothing.
        if (&area == panel.getArea()) return &area;
    }
    return nullptr;
}

void ExpdInvenNode::setExpdNodeData(CpExpdArea& area) {
    // The old party is let go first, while party_ and area_ still describe it. Only then are the
    // counts cleared and the new area set.
    returnMainScene();
    traitCounts_.fill(0);
    removeTooltip();
    area_ = &area;
    // Has to come before the slots are made, since isSlot takes its limit from the size of party_.
    // An area that needs 3 companions gets slots 0 to 2.
    party_.assign(area.companionsNeeded(), nullptr);

    removeSprites(equipSlots_);
    for (int slot = 0; isSlot(slot); ++slot) addSlot(ExpdSprite::create(slot), InvenType::equipped, slot);
    showArea();
    spriteRefresh();
}

void ExpdInvenNode::showArea() {
    // The sum for all of the area's traits, whether the party meets them or not: traits of 10 and
    // 15 percent show 25.
    int bestBonus = 0;
    for (const HiredExpd* trait : area_->synergyTraits) bestBonus += trait->bonusPercent;

    nameLabel_->setString(area_->definition ? localized(area_->definition->textId) : "");
    durationLabel_->setString(timeText(area_->durationSeconds()));
    synergyTotalLabel_->setString(formatText(localized("g_expd_synergy_persent"), bestBonus));
    synergyLayer_->showTraits(area_->synergyTraits);
}

void ExpdInvenNode::spriteRefresh() {
    // Only icons in the party row are rebuilt below, so only a selection there has to be
    // remembered, and it is read before its icon is removed.
    const bool selectedInRow = tooltipSprite_ && tooltipSprite_->isInEquippedRow();
    const void* selected = selectedInRow ? tooltipSprite_->getSpriteData() : nullptr;

    for (const auto& sprite : invenSprites_) {
        ExpdSprite& icon = asExpd(sprite);
        icon.refreshPicture();
        icon.refreshEquipMark();
        icon.refreshExpdedEquipMark();
        icon.refreshLeaveExpdMark();
    }
    removeAllExpdSprite();
    // Before an area is chosen there is no row to fill, and refreshSynergyLabels would follow a
    // null area_.
    if (area_) {
        refreshPartyRow();
        refreshSynergyLabels();
    }
    EnableOnCheckHmCnt();
    selectData(selected, InvenType::equipped);
}

void ExpdInvenNode::removeAllExpdSprite() {
    removeSprites(equipSprites_);
    removeSprites(lockSprites_);
}

void ExpdInvenNode::refreshPartyRow() {
    for (int slot = 0; slot < CpExpdArea::maxCompanions; ++slot) {
        // Places up to maxCompanions that this area does not need show a lock. A needed but empty
        // place gets no icon here and shows just its slot.
        if (!isSlot(slot)) {
            ExpdSprite* lock = ExpdSprite::createLocked();
            lock->setPositionByTypeAndOrder(InvenType::equipped, slot);
            addChild(lock);
            lockSprites_.emplace_back(lock);
        } else if (party_[slot]) {
            addIcon(ExpdSprite::create(party_[slot], this), InvenType::equipped, slot);
        }
    }
}

void ExpdInvenNode::refreshSynergyLabels() {
    for (std::size_t row = 0; row < synergyLabels_.size(); ++row) {
        synergyLabels_[row]->setVisible(row < area_->synergyTraits.size());
        // Leaving hidden rows here also keeps the index below inside synergyTraits.
        if (!synergyLabels_[row]->isVisible()) continue;

        const HiredExpd& trait = *area_->synergyTraits[row];
        // A trait worth 10 percent that needs 2 companions and has 1 reads "(+10%) (1/2)" after
        // its name.
        synergyLabels_[row]->setString(fmt::format("{}(+{}%) ({}/{})", localized(trait.textId), trait.bonusPercent,
                                                   traitCounts_[trait.trait], trait.requiredCount));
    }
}

void ExpdInvenNode::EnableOnCheckHmCnt() {
    // The test of area_ is needed: without an area party_ is empty, holds no null, and would pass
    // for complete.
    startButton_->setEnabled(area_ && std::ranges::count(party_, nullptr) == 0);
}

bool ExpdInvenNode::dragStart(Vec2 point) {
    CpHiredMan* companion = asExpd(touchedSprite_).getCompanion();
    const bool chosen = companion->expeditionSlot != CpHiredMan::noSlot;
    // From the grid only a hired companion who is neither chosen nor away can be dragged. One in
    // the party row can be picked up although it is chosen, which allows it to be moved or taken
    // out.
    if (touchedSprite_->isInGrid() && (!companion->hired || chosen || companion->onExpedition)) return false;
    return beginDrag(ExpdSprite::create(companion, this), point);
}

void ExpdInvenNode::processTouchDouble(Vec2 point) {
    BaseInvenSprite* icon = checkInvenAndEquipSprite(point);
    if (!icon) return;

    CpHiredMan* companion = asExpd(icon).getCompanion();
    // unequip answers false for a companion who is not chosen, so a double touch takes a chosen
    // one out and puts any other into the first empty slot, if equip accepts it.
    if (!unequip(companion)) equip(ExpdSprite::anySlot, companion);
    spriteRefresh();
}

void ExpdInvenNode::checkUseOpacity(BaseInvenSprite* sprite) {
    asExpd(sprite).refreshLeaveExpdMark();
}

void ExpdInvenNode::toggleExpdSynergyLayer() {
    hub_->togglePopup(synergyLayer_);
}

}  // namespace dusk
