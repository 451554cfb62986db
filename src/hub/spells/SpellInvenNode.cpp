/*
 * Builds the spells page and carries the player's choices to the hero. Most steps start from the
 * selected icon: tooltipSpell() looks up its entry of the spell book, and the upgrade popup, the
 * glow and the upgrade itself work from that entry. Equipping, upgrading and applying talents
 * change the data first and then call spriteRefresh(), which throws the icons away, builds new
 * ones and selects the same entry again. What has to outlast a refresh is therefore kept as an
 * entry or a skill, not as an icon.
 */
#include "hub/spells/SpellInvenNode.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/text/GlobalString.h"
#include "hub/inventory/HeroSubTabs.h"
#include "hub/inventory/UpgradeConfirmLayer.h"
#include "hub/scene/StatusScene.h"
#include "hub/scene/TabMenuItem.h"
#include "hub/spells/SpellDetails.h"
#include "hub/spells/SpellSprite.h"
#include "state/talents/TalentTree.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

// Their x counts from the window's middle.
constexpr Vec2 picturePosition{221.76f, 476};
constexpr Vec2 namePosition{373.824f, 502};
constexpr Vec2 coolDownPosition{373.824f, 446};
constexpr Vec2 equipPosition{403.392f, 152};
constexpr Vec2 upgradePosition{238.656f, 152};

constexpr Size headingRoom{204, 0};  ///< clear of the picture on its left
constexpr float captionSize = 22;
constexpr Pulse upgradeGlowPulse{.first = 20, .second = 255, .seconds = 0.8f};

// The texts in the tooltip's content.
constexpr float textX = 323.136f;
constexpr float textTop = 88;
constexpr float textGap = 3;
constexpr LabelStyle descriptionStyle{.size = 24, .box = {291.456f, 0}, .align = TextHAlignment::left};

// The cast is unchecked: it relies on this page putting nothing but SpellSprites into its grid and
// its row. The pointer is dereferenced at once, so null must be ruled out before the call.
SpellSprite& asSpell(BaseInvenSprite* sprite) {
    return static_cast<SpellSprite&>(*sprite);
}

}  // namespace

bool SpellInvenNode::initWithStatusScene(StatusScene* hub) {
    init(hub);
    addSprite(this, "spell_bg_back.png", winCenter());
    addBackdrop("spell_bg_new.png");
    // Slots are made here and not in spriteRefresh(), which adds the icons of equipped spells as
    // separate sprites with the same order numbers.
    for (int slot = 0; slot < GameObject::spellSlotCount; ++slot) {
        addSlot(SpellSprite::create(slot), InvenType::equipped, slot, contentZ);
    }
    addLabels();
    addButtons();

    // The blank text is replaced by toggleUpgradeConfirmLayer() when it opens the popup for a
    // spell.
    upgradeLayer_ = UpgradeConfirmLayer::create(
        " ", [this] { upgradeSpell(); }, [this] { toggleUpgradeConfirmLayer(); });
    addHidden(hub, upgradeLayer_.get(), popupZ);
    subTabs_ = HeroSubTabs::create(HeroSubTabs::Tab::spells, [hub] { hub->changeInvenNode(HubPanel::costumes); });
    addChild(subTabs_, contentZ);

    // Comes after the labels, buttons and popup, because selecting an icon writes to them.
    spriteRefresh();
    return true;
}

void SpellInvenNode::addLabels() {
    infoLabel_->setString(localized("g_hero_info"));
    const float coolDownSize = GlobalString::get().getGlobalType() == Global::ja ? 22 : 24;
    nameLabel_ = addLabel(this, "", fromMiddle(namePosition), {.size = 24, .fit = headingRoom}, contentZ);
    coolDownLabel_ =
        addLabel(this, "", fromMiddle(coolDownPosition), {.size = coolDownSize, .fit = headingRoom}, contentZ);
    tooltipPane_->addWell("spell_tooltip_well.png");
    descriptionLabel_ = addLabel(tooltipNode_, "", {}, descriptionStyle);
    unlockLabel_ = addLabel(tooltipNode_, "", {}, descriptionStyle);
    unlockLabel_->setColor(colors::red);
}

void SpellInvenNode::addButtons() {
    pageMenu_ = addMenu(this, contentZ);
    // Hidden until showButtons() meets a learned spell.
    pageMenu_->setVisible(false);
    equipButton_ = addButton(
        pageMenu_, " ", captionSize, ButtonPictures::small(), fromMiddle(equipPosition), [this] { equipToggle(); },
        ClickSound::equipItem);
    upgradeButton_ = addButton(pageMenu_, localized("g_upgrade"), captionSize, ButtonPictures::small(),
                               fromMiddle(upgradePosition), [this] { toggleUpgradeConfirmLayer(); });
    // The pulse is started once; afterwards upgradeMarkRefresh() just shows or hides the glow.
    upgradeGlow_ = addSprite(upgradeButton_, "button_glow.png", upgradeButton_->getCenter());
    pulse(upgradeGlow_, upgradeGlowPulse);
}

void SpellInvenNode::setMenusEnabled(bool enabled) {
    // The base class does not know subTabs_, so they have to be switched separately.
    BaseInvenNode::setMenusEnabled(enabled);
    subTabs_->setEnabled(enabled);
}

// The selected entry and its side are read before the icons go, since the selection may go with
// them. The side is needed because an equipped spell has two icons, one in the grid and one in the
// row.
void SpellInvenNode::spriteRefresh() {
    const HeroSkill* selected = tooltipSpell();
    const InvenType side = tooltipSprite_ ? tooltipSprite_->getType() : InvenType::none;
    removeAllSpellSprite();

    int order = 0;
    for (const HeroSkill& spell : HeroSkill::heroSkillList) {
        // The order grows only for entries with a skill, so the others leave no gap: of three
        // entries whose second has no skill, the icons take places 0 and 1.
        if (spell.skill) addIcon(SpellSprite::create(&spell), InvenType::grid, order++, contentZ);
    }
    for (int slot = 0; slot < GameObject::spellSlotCount; ++slot) {
        // The slot index doubles as the icon's order, even past empty slots: spells in slots 0 and
        // 2 get orders 0 and 2. SpellSprite::swapSprite() relies on this when it passes an order
        // on as a slot.
        const HeroSkill* spell = hero().spellSlots[slot];
        if (!spell) continue;

        SpellSprite* icon = SpellSprite::create(spell);
        icon->setScale(SpellSprite::equippedScale);
        addIcon(icon, InvenType::equipped, slot, contentZ);
    }

    selectData(selected, side);
    // Needed even without a selection, to set the marks of the new icons and of the hub's tab.
    upgradeMarkRefresh();
}

void SpellInvenNode::removeAllSpellSprite() {
    removeSprites(invenSprites_);
    removeSprites(equipSprites_);
}

void SpellInvenNode::refreshHeroSkillAndNowGlowOnSprite() {
    // Noted before completeTree(), which may take the entry out of the book. The icon still knows
    // its skill then, and the skill is the key to the successor.
    const BaseSkill* skill = tooltipSprite_ ? asSpell(tooltipSprite_).getSkill() : nullptr;
    const InvenType side = tooltipSprite_ ? tooltipSprite_->getType() : InvenType::none;
    TalentTree& talents = TalentTree::get();
    talents.completeTree();
    spriteRefresh();
    // If the refresh could select the old entry again, no successor is wanted.
    if (!skill || tooltipSprite_) return;

    if (const BaseSkill* successor = talents.getSameApplyedTalentSkill(skill)) {
        selectData(HeroSkill::getHeroSkill(successor), side);
    }
}

bool SpellInvenNode::dragStart(Vec2 point) {
    const HeroSkill* spell = asSpell(touchedSprite_).getSpell();
    if (!spell) return false;
    // From the grid, a spell can be dragged only when it is learned and has no slot yet. Icons in
    // the row skip this test, so an equipped spell can be moved from there.
    if (touchedSprite_->isInGrid() && (!spell->owned || spell->equippedSlot != HeroSkill::noSlot)) return false;

    SpellSprite* copy = SpellSprite::create(spell);
    copy->setScale(SpellSprite::equippedScale);
    return beginDrag(copy, point);
}

void SpellInvenNode::processTouchDouble(Vec2 point) {
    BaseInvenSprite* icon = checkInvenAndEquipSprite(point);
    if (!icon) return;

    // The search goes by entry, not by icon, so a double tap on the grid icon of an equipped spell
    // unequips it too.
    if (getEquipSprite(icon->getSpriteData())) {
        icon->unequipSprite(BaseInvenSprite::anySlot);
    } else {
        icon->equipSprite(BaseInvenSprite::anySlot);
    }
    playSound("ui_push_button");
    // Last, because it replaces the icon that was tapped.
    spriteRefresh();
}

HeroSkill* SpellInvenNode::tooltipSpell() const {
    // Also null when the selected entry has left the book, so callers must check the result even
    // while a tooltip is open.
    return tooltipSprite_ ? asSpell(tooltipSprite_).getSpell() : nullptr;
}

void SpellInvenNode::setSpriteToolTip(BaseInvenSprite* sprite) {
    const HeroSkill* spell = sprite ? asSpell(sprite).getSpell() : nullptr;
    // An empty slot or an icon without an entry leaves the previous selection untouched.
    if (!spell) return;

    BaseInvenNode::setSpriteToolTip(sprite);
    SpellSprite* picture = place(this, SpellSprite::create(spell), fromMiddle(picturePosition), contentZ);
    // The tooltip type belongs to neither grid nor row, so the picture keeps the position it was
    // just given.
    picture->setPositionByTypeAndOrder(InvenType::tooltip, 0);
    setTooltipExtra(picture);
    showTexts(*spell);
    showButtons(*spell);
    upgradeMarkRefresh();
}

void SpellInvenNode::showTexts(const HeroSkill& spell) {
    nameLabel_->setString(localized(currentRank(spell).nameId));
    coolDownLabel_->setString(spellCoolDownText(spell, hero()));
    descriptionLabel_->setString(spellDescription(spell, hero()));
    unlockLabel_->setString(spellUnlockText(spell));

    // stack() returns where the text ends, and the next one hangs textGap below that. For a
    // learned spell the unlock text is empty, and the description alone sets the scroll range.
    float bottom = TooltipPane::stack(descriptionLabel_, textX, textTop);
    if (!unlockLabel_->getString().empty()) bottom = TooltipPane::stack(unlockLabel_, textX, bottom - textGap);
    tooltipPane_->allowScrollingTo(bottom);
}

void SpellInvenNode::showButtons(const HeroSkill& spell) {
    pageMenu_->setVisible(spell.owned);

    const bool unequipped = spell.equippedSlot == HeroSkill::noSlot;
    const bool slotFree = std::ranges::count(hero().spellSlots, nullptr) > 0;
    const bool levelReached = hero().stat(Stat::level) >= static_cast<float>(spell.requiredLevel);
    // Concerns equipping only; a spell that sits in a slot can be taken out whatever these
    // conditions say. With a free slot but a hero of level 4 and a required level of 5, the button
    // is visible but disabled.
    const bool mayEquip = slotFree && levelReached && spell.defaultSlot < GameObject::spellSlotCount;
    equipButton_->setString(localized(unequipped ? "g_bEquip" : sitsInSlot(spell) ? "g_bUnequip" : "g_equip_not"));
    equipButton_->setVisible(unequipped || sitsInSlot(spell));
    equipButton_->setEnabled(sitsInSlot(spell) || mayEquip);
}

void SpellInvenNode::removeTooltip() {
    BaseInvenNode::removeTooltip();
    // These labels hang on the page itself and not in the tooltip's content, so they are emptied
    // here.
    nameLabel_->setString("");
    coolDownLabel_->setString("");
}

void SpellInvenNode::toggleUpgradeConfirmLayer() {
    const HeroSkill* spell = tooltipSpell();
    // The same method opens and closes the popup; the texts are needed only on opening.
    if (spell && !upgradeLayer_->isVisible()) {
        const int rankCount = static_cast<int>(spell->skill->ranks.size());
        // Names the rank to be bought, capped at the last one: level 2 of 5 gives 3/5, level 5 of
        // 5 stays 5/5.
        upgradeLayer_->setTexts(fmt::format("{} {}/{}", localized(currentRank(*spell).nameId),
                                            std::min(spell->level + 1, rankCount), rankCount),
                                localized("g_" + spell->skill->name + "_upgrade"));
        showUpgradePrice(*spell);
    }
    hub_->togglePopup(upgradeLayer_);
}

void SpellInvenNode::showUpgradePrice(const HeroSkill& spell) {
    const BaseSkillRank* next = nextRank(spell);
    if (!next) return upgradeLayer_->hidePrice();

    const bool costsCash = next->priceKind == BaseSkillRank::PriceKind::cash;
    upgradeLayer_->setPrice(next->getUpgradePrise(), costsCash ? Stat::cash : Stat::gold);
}

void SpellInvenNode::upgradeSpell() {
    if (HeroSkill* spell = tooltipSpell(); spell && hero().upgradeSkill(*spell)) {
        hub_->refreshGoldStuffs();
        save();
        spriteRefresh();
    }
    // Toggled whether or not the upgrade succeeded. The popup is open when its button is pressed,
    // so this closes it.
    toggleUpgradeConfirmLayer();
}

void SpellInvenNode::upgradeMarkRefresh() {
    checkUpgradeSpellTab();
    const HeroSkill* spell = tooltipSpell();
    if (!spell) return;

    // After an upgrade the popup is still open at this point, and its price must move on to the
    // following rank.
    if (upgradeLayer_->isVisible()) showUpgradePrice(*spell);
    upgradeGlow_->setVisible(canAffordUpgrade(*spell, hero()));
    // Unlike the glow, the button does not ask for the price: a hero who is short of it can still
    // open the popup and read it.
    upgradeButton_->setEnabled(nextRank(*spell) != nullptr);
}

void SpellInvenNode::checkUpgradeSpellTab() {
    bool anyMarked = false;
    // The |= does not short-circuit, so refreshUpgradeMark() runs on each icon. With || the icons
    // after the first marked one would keep an outdated mark.
    for (const auto& icon : invenSprites_) anyMarked |= asSpell(icon).refreshUpgradeMark();
    hub_->getHeroTab()->showUpgradeMark(anyMarked);
}

}  // namespace dusk
