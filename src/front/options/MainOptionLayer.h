#pragma once

#include <functional>
#include <string>

#include "front/options/BaseOptionLayer.h"

namespace dusk {

class FullConfigNode;
class GDPRLayer;
class ManualConfigNode;
class RewardConfigNode;

/// The hub's options: sound and services, the manual, the GDPR consent and the support desk's reward.
/// A reward that arrives once the popup has left the running scene is ignored.
class MainOptionLayer : public BaseOptionLayer {
public:
    static MainOptionLayer* create(Handler onClose);
    MainOptionLayer();
    ~MainOptionLayer() override;

    bool initWithTarget(Handler onClose) override;
    /// Switches the main page's buttons too.
    void setLayerMenu(bool enabled) override;
    /// Also leaves the GDPR page.
    bool back() override;

    /// `onCredited` runs after a reward has reached the hero's purse.
    void setRewardCallback(std::function<void()> onCredited) { onCredited_ = std::move(onCredited); }
    /// Offers the video or the social page, as the slot's "isYoutube" says.
    void checkYouBtn();

    void changeFullConfig();
    void changeManualConfig();
    void toggleGdpr();
    /// Shows the support desk's answer. A positive whole number is credited as cash and saved; anything else means
    /// that there is no reward.
    void checkRewardConfig(const std::string& answer);

private:
    RefPtr<FullConfigNode> mainNode_;
    RefPtr<RewardConfigNode> rewardNode_;
    RefPtr<ManualConfigNode> manualNode_;
    RefPtr<GDPRLayer> gdprLayer_;
    std::function<void()> onCredited_;
};

}  // namespace dusk
