#pragma once

#include <utility>

#include "battle/hud/Shown.h"
#include "framework/widgets/OutLineLabel.h"

namespace dusk {

struct CpStage;
class Stage;

/// The stage's title, and the line at the top right that tells how far the player is from its goal: the time left,
/// the kills, the foe to slay or the wave. A stage has one goal, so they share that line.
class StageLabels {
public:
    StageLabels(Node& hud, const Stage& stage);

    /// The goal stays unseen until this is called, when the start banner has named it.
    void viewLabel();
    void show(const CpStage& play, float now);
    void showWave(int wave, int waveCount);

    Node& goalLabel() const { return *goalLabel_; }

private:
    RefPtr<OutLineLabel> goalLabel_;
    Shown<std::pair<int, int>> kills_;
    Shown<int> secondsLeft_;
};

}  // namespace dusk
