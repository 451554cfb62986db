#pragma once

#include "hub/inventory/BaseInvenNode.h"

namespace dusk {

class HeroSubTabs;
class UpgradeConfirmLayer;
struct HeroSkill;

/// The spells page: the whole spell book in the grid, the seven equipped spells below it, and upgrading the selected
/// one.
class SpellInvenNode : public BaseInvenNode {
public:
    static SpellInvenNode* create(StatusScene* hub) { return createPage<SpellInvenNode>(hub); }
    bool initWithStatusScene(StatusScene* hub);

    void spriteRefresh() override;
    void setSpriteToolTip(BaseInvenSprite* sprite) override;
    void removeTooltip() override;
    void setMenusEnabled(bool enabled) override;

    /// When the page opens: applies the talents. The selection follows a spell that a talent has replaced.
    void refreshHeroSkillAndNowGlowOnSprite();
    /// Marks the spells whose next rank the hero can pay for, and the hub's hero tab if there is one.
    void checkUpgradeSpellTab();

private:
    void addLabels();
    void addButtons();
    void removeAllSpellSprite();
    bool dragStart(Vec2 point) override;
    void processTouchDouble(Vec2 point) override;

    /// Null without a tooltip.
    HeroSkill* tooltipSpell() const;
    void showTexts(const HeroSkill& spell);
    void showButtons(const HeroSkill& spell);

    void toggleUpgradeConfirmLayer();
    void showUpgradePrice(const HeroSkill& spell);
    void upgradeSpell();
    void upgradeMarkRefresh();

    RefPtr<OutLineLabel> nameLabel_;
    RefPtr<OutLineLabel> coolDownLabel_;
    RefPtr<OutLineLabel> descriptionLabel_;
    RefPtr<OutLineLabel> unlockLabel_;
    RefPtr<ZoMenuItemImage> equipButton_;
    RefPtr<ZoMenuItemImage> upgradeButton_;
    RefPtr<Sprite> upgradeGlow_;
    RefPtr<HeroSubTabs> subTabs_;
    RefPtr<UpgradeConfirmLayer> upgradeLayer_;
};

}  // namespace dusk
