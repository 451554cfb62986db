#pragma once

#include <string>

#include "framework/widgets/OpacitySprite.h"

namespace dusk {

class ExItem;
class OutLineLabel;
class ZoAnimation;

/// A closed chest that holds cash or an item, and gives it to the hero when it is opened.
///
/// It takes no touches itself, and does not own its item: whoever filled it deletes the item if it is never opened.
class RewardBoxSprite : public OpacitySprite {
public:
    /// From `openBox` until the content can be seen and is named.
    static constexpr float revealSeconds = 1.6f;

    static RewardBoxSprite* create();
    bool init() override;

    /// The amount is drawn when the box is opened, both ends included.
    void setRewardCash(int least, int most);
    void setRewardItem(ExItem* item);

    /// Grants the content, saves, and moves to the middle of its parent to show it. An item that does not fit the bag
    /// is paid in gold. A box gives only once.
    void openBox();
    void vanishBox();
    /// For another round of choosing: back at `position`, opaque and glowing, open or closed as it was.
    void offerAgain(Vec2 position);
    /// Whether a touch at this window point chooses the box: never one that is open, hidden or has vanished.
    bool checkContainsPoint(Vec2 point) const;

    bool isOpened() const { return opened_; }
    /// Null for cash, and once the box is open.
    ExItem* getItem() const { return item_; }
    /// Writes what the opened box gave into `label`: the item's name in its colour, or the cash won.
    void showRewardName(OutLineLabel* label) const;

    /// Replaces the glow behind the box with a new, transparent one.
    void resetBoxParticle();
    /// Shows that glow, and lets it die out after 0.8 s.
    void flashBoxParticle();
    void stopBoxParticle();

private:
    void grantReward();
    void animateOpening();
    void removeBoxParticle();

    RefPtr<ZoAnimation> idleEffect_;
    RefPtr<Sprite> cover_;
    RefPtr<OpacitySprite> icon_;
    RefPtr<Sprite> badge_;
    RefPtr<OutLineLabel> amountLabel_;

    ExItem* item_ = nullptr;
    int leastCash_ = 0;
    int mostCash_ = 0;
    std::string rewardName_;
    Color3 rewardColor_ = colors::white;
    bool opened_ = false;
};

}  // namespace dusk
