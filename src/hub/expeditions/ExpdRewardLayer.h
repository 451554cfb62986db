#pragma once

#include <vector>

#include "popup/PopUpLayer.h"

namespace dusk {

struct CpExpdAreaRewardType;

/// Shows what an expedition has brought home. The hero has it already.
class ExpdRewardLayer : public PopUpLayer {
public:
    static ExpdRewardLayer* create(Handler onClose);

    /// Replaces what it shows.
    void showRewards(const std::vector<CpExpdAreaRewardType>& rewards, bool bigSuccess);

private:
    struct ExpdRewardItemStruct {
        RefPtr<Node> icon;
        RefPtr<Node> label;
    };

    void makePanel() override { setPanel("popup_stage_reward.png"); }
    static ExpdRewardItemStruct makeEntry(const CpExpdAreaRewardType& reward);
    void removeExpdRewardItems();
    void setChildExpdRewardItems();
    void resetItemPos();

    std::vector<ExpdRewardItemStruct> entries_;
};

}  // namespace dusk
