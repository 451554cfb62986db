/*
 * Turns a finger on the row into a spell for the hero, with a button's glow as the record of the
 * press. begin lights the glow, update reads it to fill the world's pressedSkill and the hero's
 * currentSkill, and resetSkillButtonTouch puts it out. The buttons exist only once rebuild has
 * run.
 */
#include "battle/hud/controls/SkillRow.h"

#include "battle/hud/HudLayers.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Saturate.h"
#include "framework/Layout.h"
#include "world/World.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

// The desktop's key map presses the same points.
constexpr Vec2 firstButton{555, 67};
constexpr float buttonSpacing = 96;

// Levels count from 1 and ranks from 0: with three ranks, level 3 reads ranks[2], while levels 0
// and 4 give null.
const BaseSkillRank* rankOf(const HeroSkill* spell) {
    if (!spell || !spell->skill || spell->level < 1 || spell->level > std::ssize(spell->skill->ranks)) return nullptr;
    return &spell->skill->ranks[spell->level - 1];
}

}  // namespace

void SkillRow::rebuild(GameObject& hero) {
    // The hud holds its children too, so clearing the list alone would leave the old buttons on
    // it.
    for (const auto& button : buttons_) button->removeFromParent();
    buttons_.clear();

    for (int slot = 0; slot < GameObject::spellSlotCount; ++slot) {
        const HeroSkill* spell = hero.spellSlots[slot];
        const BaseSkillRank* rank = rankOf(spell);
        if (!rank) continue;

        auto* button = SkillButton::createWithSpriteFrameName(rank->iconFile, slot);
        button->setDemandMana(toInt(hero.getSkillManaDemand(*rank)));
        button->setGlowSpriteWithSprite(Sprite::createWithSpriteFrameName("icon_glow.png"));
        button->setLinkSkill(hero.findBaseSkill(spell->skill));
        // The place follows the slot and not the count of buttons, so an empty slot leaves a gap:
        // slot 2 lies at x 747.
        place(&hud_, button, firstButton + Vec2{buttonSpacing * slot, 0}, hudZ::skillButtons);
        buttons_.emplace_back(button);
    }
}

SkillButton* SkillRow::find(std::string_view skillName) const {
    for (const auto& button : buttons_) {
        const ExBaseSkill* skill = button->getLinkSkill();
        if (skill && skill->baseSkill->name == skillName) return button;
    }
    return nullptr;
}

bool SkillRow::begin(const Touch& touch) {
    for (const auto& button : buttons_) {
        if (!button->checkButtonPress(touch.location)) continue;
        touch_ = touch.id;
        button->setZOrder(hudZ::skillButtons);
        button->setGlowVisible(true);
        return true;
    }
    return false;
}

void SkillRow::resetSkillButtonTouch() {
    touch_ = noTouch;
    for (const auto& button : buttons_) button->setGlowVisible(false);
    World::get()->pressedSkill = nullptr;
}

void SkillRow::update() {
    World& world = *World::get();
    world.pressedSkill = pressedSkill();
    // A skill that the hero already has is replaced only while he is held.
    if (world.hero && (world.hero->held || !world.hero->currentSkill)) reserveSkill(*world.hero);
    for (const auto& button : buttons_) button->update();
}

ExBaseSkill* SkillRow::pressedSkill() const {
    for (const auto& button : buttons_) {
        if (button->isGlowVisible()) return button->getLinkSkill();
    }
    return nullptr;
}

void SkillRow::reserveSkill(GameObject& hero) const {
    for (const auto& button : buttons_) {
        ExBaseSkill* skill = button->getLinkSkill();
        // A skill that is still barred by the global cool time is tried again at the next update,
        // as its button goes on glowing.
        if (!button->isGlowVisible() || !skill || !hero.checkGlobalCoolTime(skill)) continue;
        hero.currentSkill = skill;
        hero.held = false;
        return;
    }
}

}  // namespace dusk
