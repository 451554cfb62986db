/*
 * Builds a spell slot's button and keeps it in step with the skill linked to it. A factory runs
 * one of the two init methods, setLinkSkill then gives the button its skill and reveals the icon,
 * and update reads the world to set the mana figure, the tint and the cool-down seconds. The
 * figures last shown are kept, so a label is written again only when its number changes.
 */
#include "battle/hud/controls/SkillButton.h"

#include "engine/core/Saturate.h"
#include "engine/text/BitmapLabel.h"
#include "framework/Layout.h"
#include "world/World.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

constexpr Vec2 manaPosition{-25.344f, -28};
constexpr Color3 manaColor{149, 200, 255};
constexpr Color3 unusableTint{127, 127, 127};

// How far a press may lie from the centre, in icon sizes. The last button also takes what is left up to the corner.
constexpr float reachUp = 0.8f;
constexpr float reachDown = 1;
constexpr float reachSideways = 0.6f;
constexpr float reachToCorner = 1;

}  // namespace

SkillButton::SkillButton() = default;
SkillButton::~SkillButton() = default;

SkillButton* SkillButton::createWithSpriteFrameName(const std::string& frame, int index) {
    auto* button = makeAutoreleased<SkillButton>();
    return button->initWithSpriteFrameName(frame, index) ? button : nullptr;
}

SkillButton* SkillButton::create(const std::string& file, const Rect& rect, Vec2 position) {
    auto* button = makeAutoreleased<SkillButton>();
    return button->initWithFile(file, rect, position) ? button : nullptr;
}

bool SkillButton::initWithSpriteFrameName(const std::string& frame, int index) {
    setButtonSprite(Sprite::createWithSpriteFrameName(frame.empty() ? "icon_missing.png" : frame));
    getButtonSprite()->setVisible(false);
    slotIndex_ = index;

    manaLabel_ = place(this, BitmapLabel::create("c.fnt", "999"), manaPosition);
    manaLabel_->setColor(manaColor);
    cooldownLabel_ = addHidden(this, BitmapLabel::create("b.fnt", "999"));

    const bool last = index == GameObject::spellSlotCount - 1;
    setCheckGap(reachUp, reachDown, last ? reachToCorner : reachSideways, reachSideways);
    return true;
}

bool SkillButton::initWithFile(const std::string& file, const Rect& rect, Vec2 position) {
    ZoButton::initWithFile(file, rect, position);
    getButtonSprite()->setVisible(false);
    cooldownLabel_ = place(this, BitmapLabel::create("b.fnt", "999"), {});
    cooldownLabel_->setColor(colors::black);
    return true;
}

bool SkillButton::checkButtonPress(Vec2 point) {
    return skill_ && ZoButton::checkButtonPress(point);
}

ExBaseSkill* SkillButton::getLinkSkill() const {
    return skill_;
}

void SkillButton::setLinkSkill(ExBaseSkill* skill) {
    skill_ = skill;
    if (skill) getButtonSprite()->setVisible(true);
    // Zero stands for no figure shown, so the new skill's first number is written even if it
    // equals the old skill's last.
    shownCooldown_ = 0;
}

void SkillButton::setDemandMana(int mana) {
    // A button made by initWithFile has no mana label, and the null check lets update serve both
    // kinds.
    if (mana == shownMana_ || !manaLabel_) return;
    shownMana_ = mana;
    manaLabel_->setString(std::to_string(mana));
}

void SkillButton::update() {
    const World& world = *World::get();
    if (!skill_ || !world.hero) return;

    // The exact demand is compared with the hero's mana below; only the label gets a whole number.
    const float demand = world.hero->getSkillManaDemand(skill_->rank);
    setDemandMana(toInt(demand));

    const bool cooling = skill_->state == ExSkillState::cooldown;
    const bool usable = world.hero->checkGlobalCoolTime(skill_) && !cooling && skill_->state != ExSkillState::parked &&
                        demand <= world.hero->stat(Stat::mana);
    getButtonSprite()->setColor(usable ? colors::white : unusableTint);

    const float secondsLeft = skill_->times.coolEnd - world.gameTime;
    // A cool-down whose end is `never` has no seconds to count: the button stays grey and the
    // number is hidden.
    if (cooling && skill_->times.coolEnd != ExBaseSkill::never) {
        // The added 1 keeps the last part of a second from reading 0: 2.3 seconds left give 3, and
        // 0.2 give 1.
        showCooldown(toInt(secondsLeft + 1));
    } else if (skill_->state != ExSkillState::channeling || secondsLeft <= 0) {
        hideCooldown();
    }
}

void SkillButton::showCooldown(int seconds) {
    if (seconds == shownCooldown_) return;
    shownCooldown_ = seconds;
    cooldownLabel_->setString(std::to_string(seconds));
    cooldownLabel_->setVisible(true);
}

void SkillButton::hideCooldown() {
    if (!cooldownLabel_->isVisible()) return;
    // Without this reset, a later cool-down that starts at the same number would return early in
    // showCooldown and stay hidden.
    shownCooldown_ = 0;
    cooldownLabel_->setString(" ");
    cooldownLabel_->setVisible(false);
}

}  // namespace dusk
