#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class CloseLayer;
class FreeRewardItemLayer;
class HeroStatSheet;
class Menu;
class OutLineLabel;
class RenderMask;
class Sprite;
class StatusScene;
class ZoMenuItemImage;

/// The hub's home panel: the hero with his level and stats, the buttons that open the maps and the expeditions, and
/// the free reward with its countdown.
class SceneMainNode : public Node {
public:
    static SceneMainNode* create(StatusScene* hub);
    bool initWithStatusScene(StatusScene* hub);

    /// Rewrites the level, the stats and their bonuses.
    void setHeroValue();
    /// Shows the hero in the costume that he wears.
    void refreshHeroImage();
    /// Rebuilds the experience gauge.
    void recreateMaskStuffs();
    void showExpeditionFinished(bool finished);
    void setMenusEnabled(bool enabled);

    /// Every frame while the panel is open: counts down to the next free reward.
    void checkFreeRewarrdTime();
    FreeRewardItemLayer* getFreeRewardLayer() const { return freeReward_; }
    void toggleFullInvenLayer();

private:
    void addHero();
    void addMapButtons();
    void addStageArrow(Node* button);
    void addFreeReward();
    void rewardItem();
    void toggleFreeRewardItemLayer();

    StatusScene* hub_ = nullptr;
    RefPtr<Sprite> heroPicture_;
    RefPtr<OutLineLabel> levelLabel_;
    RefPtr<HeroStatSheet> stats_;
    RefPtr<RenderMask> gauge_;
    RefPtr<Menu> menu_;
    RefPtr<Sprite> expeditionMark_;
    RefPtr<ZoMenuItemImage> freeRewardButton_;
    RefPtr<FreeRewardItemLayer> freeReward_;
    RefPtr<CloseLayer> fullInventory_;
};

}  // namespace dusk
