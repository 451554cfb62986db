#pragma once

#include <functional>
#include <vector>

#include "engine/sprites/Sprite.h"

namespace dusk {

struct StageRecord;

/// The big announcements: the start of a stage or a wave, victory and defeat, the last two with their music.
class Banners {
public:
    using Callback = std::function<void()>;

    Banners(Node& hud, const StageRecord& stage);

    /// Slides the start banner through the window.
    void startBgView(const Callback& onGone);
    /// Writes a wave's number beside the start banner.
    void setDefenceNumImage(int wave);
    /// `onShown` runs as the banner lands, and `onDone` when the player has seen it.
    void playVictory(const Callback& onShown, const Callback& onDone);
    void playDefeat(const Callback& onDone);
    /// Takes the victory and the defeat banner away.
    void hideOutcome();
    void hideVictory() { victory_->setVisible(false); }

private:
    void stateBGview() { victory_->setVisible(true); }
    void victoryEffect();
    void defeatEffect();

    RefPtr<Sprite> start_;
    RefPtr<Sprite> victory_;
    RefPtr<Sprite> victoryEcho_;  ///< A copy that swells and fades.
    RefPtr<Sprite> defeat_;
    std::vector<RefPtr<Sprite>> digits_;
};

}  // namespace dusk
