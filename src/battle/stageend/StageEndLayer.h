#pragma once

#include <memory>
#include <vector>

#include "popup/InfoLayer.h"
#include "world/stage/StageResult.h"

namespace dusk {

class CloseLayer;
class RewardCount;

/// The screen after a victory. It counts up the gold and the experience, shows each further reward in a popup of its
/// own, and calls `onFinish` at the last confirmation. A touch skips the counting.
///
/// For as long as it exists it is the world's `stageEndLayer`, so the world writes a stage's rewards into it.
class StageEndLayer : public InfoLayer {
public:
    /// The buttons of `onRetry` and `onFirst` are hidden.
    static StageEndLayer* create(Handler onRetry, Handler onFirst, Handler onFinish);
    StageEndLayer();
    ~StageEndLayer() override;
    using InfoLayer::initWithTarget;
    bool initWithTarget(Handler onRetry, Handler onFirst, Handler onFinish) override;

    /// Fills the screen from the rewards; call it just before showing.
    void setPopupWithStageEnd();
    /// Slides in, or hides at once. Refused (false) when it already is in that state.
    bool setAnimateMove(bool show);
    /// Forgets the rewards and their popups. The items of boxes that were not opened cease to exist.
    void removeStageEndLayer();
    /// Stops the sound of the counting, if that is playing.
    void stopEffectWithHandle();
    /// Paints the experience gauge anew, as after the loss of the graphics context.
    void recreateRenderMask();

    void update(float dt) override;
    void onTouchesEnded(Touches touches) override;

protected:
    void makePanel() override;

private:
    void addRewardPopups();
    void makeRewardPopup();
    void nextRewarPopup();
    void showNextPopup();
    void toggleInsteadGold();
    Node* shownPopup() const { return nextPopup_ > 0 ? popups_[nextPopup_ - 1].get() : nullptr; }

    StageResult result_;
    std::unique_ptr<RewardCount> count_;
    std::vector<RefPtr<Node>> popups_;  ///< in the order of showing
    size_t nextPopup_ = 0;
    RefPtr<CloseLayer> insteadGoldNotice_;
};

}  // namespace dusk
