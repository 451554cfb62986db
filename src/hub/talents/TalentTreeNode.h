#pragma once

#include "hub/inventory/BaseInvenNode.h"

namespace dusk {

class TreeSprite;

/// The talent page: the tree on the left, the selected talent with its two rank buttons on the right.
///
/// What may be chosen is up to `TalentTree`. A choice changes the tree at once and is saved; the hub lets the hero feel
/// it when the player leaves the page. Nothing here can be dragged.
class TalentTreeNode : public BaseInvenNode {
public:
    static TalentTreeNode* create(StatusScene* hub) { return createPage<TalentTreeNode>(hub); }
    bool initWithStatusScene(StatusScene* hub);

    void spriteRefresh() override;
    void setSpriteToolTip(BaseInvenSprite* sprite) override;
    void removeTooltip() override;

private:
    void addPointsTitle();
    void addIcons();
    void addLabels();
    void addButtons();
    bool dragStart(Vec2) override { return false; }

    /// Null without a tooltip.
    TreeSprite* selectedIcon() const;
    void showHeading(bool shown);
    void showDescriptions(const TreeSprite& icon);
    void setButtonState(const TreeSprite& icon);
    /// The large picture of the selected talent takes the colours of its icon.
    void setRankButtonState();
    void setTotalPointLabel();
    void resetTreeButtonSeletable();

    void rankUp();
    void rankDown();
    void toggleConfirmLayer();
    void unlearn();

    RefPtr<OutLineLabel> pointsLabel_;
    RefPtr<OutLineLabel> nameLabel_;
    RefPtr<OutLineLabel> rankLabel_;
    RefPtr<OutLineLabel> reasonLabel_;
    RefPtr<OutLineLabel> currentEffectLabel_;
    RefPtr<OutLineLabel> nextHeader_;
    RefPtr<OutLineLabel> nextEffectLabel_;
    RefPtr<ZoMenuItemImage> rankUpButton_;
    RefPtr<ZoMenuItemImage> rankDownButton_;
    RefPtr<ZoMenuItemImage> resetButton_;
};

}  // namespace dusk
