/*
 * Draws an entry of the spell book and passes requests to equip, unequip or swap it on to the
 * hero. The icon remembers its skill and how many earlier entries share that skill; getSpell()
 * searches the book with these two, and drawing, marking and equipping start from its answer.
 * Requests redraw nothing, so the page has to refresh its icons afterwards.
 */
#include "hub/spells/SpellSprite.h"

#include <fmt/core.h>

#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Saturate.h"
#include "engine/text/BitmapLabel.h"
#include "framework/Layout.h"
#include "hub/spells/SpellDetails.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr Vec2 equippedRowStart{168, 158};
constexpr float equippedPitch = 80;
constexpr Vec2 levelPosition{6.336f, 74};
constexpr Vec2 manaPosition{82.368f, 16};
constexpr Color3 manaColor{149, 200, 255};
constexpr Color3 unlearnedTint{158, 158, 158};

GameObject& hero() {
    return *World::get()->hero;
}

std::string pictureOf(const HeroSkill& spell) {
    const std::string& icon = spell.skill->ranks.front().iconFile;
    // An icon "fire.png" becomes "fire_grey.png" until the spell is learned; an empty name stays
    // empty.
    return spell.owned || icon.empty() ? icon : icon.substr(0, icon.rfind('.')) + "_grey.png";
}

BitmapLabel* addNumberLabel(Node* icon, Vec2 position, float anchorX) {
    BitmapLabel* label = place(icon, BitmapLabel::create("c.fnt", ""), position);
    // With anchorX 0 the number grows to the right of its position, with 1 to the left.
    label->setAnchorPoint({anchorX, 0.5f});
    return label;
}

}  // namespace

SpellSprite* SpellSprite::create(const HeroSkill* spell) {
    auto* sprite = makeAutoreleased<SpellSprite>();
    sprite->initWithBaseSkill(spell);
    return sprite;
}

SpellSprite* SpellSprite::create(int order) {
    auto* sprite = makeAutoreleased<SpellSprite>();
    sprite->initWithMakeSlot(order);
    return sprite;
}

void SpellSprite::initWithBaseSkill(const HeroSkill* spell) {
    skill_ = spell->skill;
    for (const HeroSkill& entry : HeroSkill::heroSkillList) {
        // Entries are told apart by address, so the pointer must lead into heroSkillList itself.
        // For a copy, the loop would count all entries of the skill and getSpell() would find
        // none.
        if (&entry == spell) break;
        if (entry.skill == skill_) ++earlierEntries_;
    }

    setPicture("");
    levelLabel_ = addNumberLabel(this, levelPosition, 0);
    manaLabel_ = addNumberLabel(this, manaPosition, 1);
    manaLabel_->setColor(manaColor);
    addGlowAndGlass();
    equippedMark_ = addEquippedMark();
    upgradeMark_ = addUpgradeMark();
    // Last, because it writes to the labels and the equipped mark without checking them.
    refreshSpellSprite();
}

void SpellSprite::initWithMakeSlot(int order) {
    makeSlot(order);
    setOriginalOpacity(0);  // the backdrop shows the slots
    glass_->setScale(equippedScale);
}

HeroSkill* SpellSprite::getSpell() const {
    int toSkip = earlierEntries_;
    for (HeroSkill& entry : HeroSkill::heroSkillList) {
        // The countdown runs only on entries of the same skill. For skills A, B, A, the last icon
        // has earlierEntries_ 1: the first A uses that up, and the second is returned.
        if (skill_ && entry.skill == skill_ && toSkip-- == 0) return &entry;
    }
    return nullptr;
}

void SpellSprite::setPositionByTypeAndOrder(InvenType type, int order) {
    // The type must be set before the position and the look, which both depend on it. In the row,
    // order 2 lands at x = 168 + 2 * 80 = 328.
    setTypeAndOrder(type, order);
    if (isInGrid()) setPosition(gridPosition(order));
    if (isInEquippedRow()) setPosition(equippedRowStart + Vec2{equippedPitch * static_cast<float>(order), 0});
    refreshSpellSprite();
}

void SpellSprite::refreshSpellSprite() {
    const HeroSkill* spell = getSpell();
    if (!spell) return;

    setPicture(pictureOf(*spell));
    setColor(spell->owned ? colors::white : unlearnedTint);
    equippedMark_->setVisible(isInGrid() && sitsInSlot(*spell));
    levelLabel_->setString(spell->owned && skill_->ranks.size() > 1 ? fmt::format("Lv{}", spell->level) : "");
    manaLabel_->setString(spell->owned ? std::to_string(toInt(hero().getSkillManaDemand(currentRank(*spell)))) : "");
}

bool SpellSprite::refreshUpgradeMark() {
    const HeroSkill* spell = getSpell();
    // A slot has no mark, since only initWithBaseSkill() creates one.
    const bool shown = upgradeMark_ && spell && canAffordUpgrade(*spell, hero());
    if (upgradeMark_) upgradeMark_->setVisible(shown);
    return shown;
}

bool SpellSprite::equipSprite(int slot) {
    HeroSkill* spell = getSpell();
    return spell && hero().equipSkill(*spell, slot);
}

bool SpellSprite::unequipSprite(int) {
    HeroSkill* spell = getSpell();
    return spell && hero().unequipSkill(*spell);
}

bool SpellSprite::swapSprite(BaseInvenSprite* other) {
    // A grid icon takes the slot of its partner in the row, and two icons in the row trade places.
    // When a row icon meets one outside the row, that spell moves into this slot, provided it has
    // none yet.
    if (isInGrid()) return other->isInEquippedRow() && equipSprite(other->getOrder());

    if (other->isInEquippedRow()) {
        hero().swapSkill(getOrder(), other->getOrder());
        return true;
    }
    const HeroSkill* replacement = static_cast<SpellSprite*>(other)->getSpell();
    return replacement && replacement->equippedSlot == HeroSkill::noSlot && other->equipSprite(getOrder());
}

}  // namespace dusk
