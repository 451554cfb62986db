#pragma once

#include <functional>

#include "engine/audio/Audio.h"
#include "engine/core/Ref.h"

namespace dusk {

class Node;
class OutLineLabel;
class RenderMask;
class Sprite;
struct StageResult;

/// The numbers of the stage-end screen. It counts up the gold, then the experience, then that of the dark energy,
/// and takes the gauge and the level through the level-ups that the hero has had already.
class RewardCount {
public:
    /// Puts its labels and its gauge on `panel`. `onCounted` runs when all is counted or skipped.
    RewardCount(Node& panel, std::function<void()> onCounted);
    ~RewardCount();

    /// Shows how things stood before the rewards, and waits.
    void reset(const StageResult& result);
    void countReward() { enter(Phase::gold); }
    void update(float dt);
    /// Jumps to the end. False, doing nothing, when nothing is being counted.
    bool skip();

    void stopFillSound();
    void recreateRenderMask();

private:
    enum class Phase { waiting, gold, breather, exp, darkExp };

    struct Line {
        /// Counts on by at most `step`, and answers by how much.
        float advance(float step);
        void show() const;
        bool isDone() const { return counted >= total; }

        RefPtr<OutLineLabel> label;
        const char* prefix = "";
        float total = 0;
        float counted = 0;
    };

    void enter(Phase phase);
    void countGold(float dt);
    void nextExpCountStart() { enter(Phase::exp); }
    /// False once the line is done.
    bool countExp(Line& line, float dt);
    void finish();
    void showLevel();
    void showGauge(float travel);
    void playFillSound();

    Node& panel_;
    std::function<void()> onCounted_;
    Line gold_, exp_, darkExp_;
    RefPtr<OutLineLabel> levelLabel_;
    RefPtr<Sprite> maskSprite_;
    RefPtr<RenderMask> renderMask_;

    Phase phase_ = Phase::waiting;
    float phaseSeconds_ = 0;
    int level_ = 0;
    float levelExp_ = 0;  ///< gathered on the shown level
    Audio::SoundId fillSound_ = Audio::noSound;
};

}  // namespace dusk
