#pragma once

#include <string>

#include "framework/buttons/ZoButton.h"
#include "world/Link.h"

namespace dusk {

class BitmapLabel;
class ExBaseSkill;

/// The button of one spell slot: the spell's icon, its mana cost and the seconds of cool-down left. It is grey while
/// the spell cannot be cast. Without a linked skill it shows no icon and takes no press.
class SkillButton : public ZoButton {
public:
    /// An empty frame name gives the placeholder icon.
    static SkillButton* createWithSpriteFrameName(const std::string& frame, int index);
    /// From a part of a picture file, and without a mana label.
    static SkillButton* create(const std::string& file, const Rect& rect, Vec2 position);
    SkillButton();
    ~SkillButton() override;

    virtual bool initWithSpriteFrameName(const std::string& frame, int index);
    bool initWithFile(const std::string& file, const Rect& rect, Vec2 position) override;
    bool checkButtonPress(Vec2 point) override;

    int getSlotIndex() const { return slotIndex_; }
    ExBaseSkill* getLinkSkill() const;
    void setLinkSkill(ExBaseSkill* skill);
    void setDemandMana(int mana);

    /// Follows the skill and the hero's mana.
    void update();
    using ZoButton::update;

private:
    static constexpr int noCost = -99999;

    void showCooldown(int seconds);
    void hideCooldown();

    RefPtr<BitmapLabel> cooldownLabel_;
    RefPtr<BitmapLabel> manaLabel_;
    Link<ExBaseSkill> skill_;
    int shownCooldown_ = 0;
    int shownMana_ = noCost;
    int slotIndex_ = 0;
};

}  // namespace dusk
