#pragma once

#include <utility>

#include "battle/hud/Shown.h"
#include "framework/widgets/OutLineLabel.h"

namespace dusk {

struct CpStage;
class Stage;

/// The stage's title, and the labels at the top right that tell how far the player is from the goal: the time left,
/// the kills, the foe to slay and the defence wave. A stage has one goal and fills only its own, so they share a place.
class StageLabels {
public:
    StageLabels(Node& hud, const Stage& stage);

    /// The time, the kills and the foe stay unseen until this is called, when the start banner has named the goal.
    void viewLabel();
    void show(const CpStage& play, float now);
    void showWave(int wave, int waveCount);

    /// Empty unless the stage is won by slaying one foe.
    Node& targetLabel() const { return *targetLabel_; }

private:
    RefPtr<OutLineLabel> timeLabel_;
    RefPtr<OutLineLabel> killLabel_;
    RefPtr<OutLineLabel> targetLabel_;
    RefPtr<OutLineLabel> waveLabel_;
    Shown<std::pair<int, int>> kills_;
    Shown<int> secondsLeft_;
};

}  // namespace dusk
