#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "front/options/BaseConfigNode.h"

namespace dusk {

/// The page that shows what the support desk answered when the player asked for a reward.
class RewardConfigNode : public BaseConfigNode {
public:
    /// The cash that an answer grants. Nothing unless it is a positive whole number; the desk's own "no" is "-1".
    static std::optional<int> cashIn(std::string_view answer);

    static RewardConfigNode* create(BaseOptionLayer* owner);
    bool initWIthPanel(BaseOptionLayer* owner);

    void setRewardMessage(const std::string& answer);

private:
    RefPtr<OutLineLabel> message_;
    RefPtr<Sprite> cashIcon_;
    RefPtr<OutLineLabel> amount_;
};

}  // namespace dusk
