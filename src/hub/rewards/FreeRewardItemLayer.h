#pragma once

#include <vector>

#include "popup/PopUpLayer.h"

namespace dusk {

class RewardBoxSprite;
class RewardItem;
class StatusScene;

/// The free reward: three closed boxes, of which the player opens one, and one more after each rewarded video.
/// A reward is granted and saved the moment its box opens. The items of the other boxes go when the popup does.
class FreeRewardItemLayer : public PopUpLayer {
public:
    static FreeRewardItemLayer* create(StatusScene* hub, Handler onClose);

    /// Fills three new boxes. Where the hero's level yields no item, a box holds cash.
    void resetRewardItem();
    /// The back key: confirms, but only once there is a reward to confirm.
    void back();

    bool setAnimateVisible(bool visible, Handler onHidden = {}) override;
    void onTouchesEnded(Touches touches) override;
    void onEnter() override;
    void onExit() override;

protected:
    void makePanel() override { setPanel("popup_stage_reward.png"); }

private:
    void initLayer(StatusScene* hub, Handler onClose);
    void addButtons();
    void addBox(const RewardItem& content);
    Vec2 boxPosition(std::size_t index) const;
    void askToChoose();
    void discardUnopenedItems();

    void selectBox(RewardBoxSprite* chosen);
    void setReward(const RewardBoxSprite* box);
    /// True when no box is left to open.
    bool isLeftOpenBox() const;
    void refreshAgainButton();
    void checkAgainItem();
    void againChoiceItem();
    void finishRewarPopup();

    StatusScene* hub_ = nullptr;
    std::vector<RefPtr<RewardBoxSprite>> boxes_;
    RefPtr<ZoMenuItemImage> againButton_;
    bool filled_ = false;    ///< The unopened boxes still hold their items.
    bool choosing_ = false;  ///< A tap may open a box.
};

}  // namespace dusk
