#pragma once

#include <optional>

#include "battle/hud/gauges/Gauge.h"

namespace dusk {

class ExBaseSkill;
class GameObject;
class OutLineLabel;

/// The bar in the middle of the window. It shows the hero's cast, charge or channel, and while he is dead, higher up,
/// his wait for the revive.
class CastGauge {
public:
    explicit CastGauge(Node& hud);
    ~CastGauge();

    /// For a living hero.
    void showSkill(const GameObject& hero, float now);
    /// For a dead one. Answers how much of the wait has passed, from 0 to 1, or nothing while no wait is shown.
    std::optional<float> showReviveWait(const GameObject& hero, float now);
    void recreate() { bar_.recreate(); }

    /// What is added to this moves and hides with the bar.
    Node& group() const { return *group_; }

private:
    enum Bar { castBar, channelBar };

    void showCast(const GameObject& hero, const ExBaseSkill& skill, float now);
    void show(Bar bar, float fill);

    RefPtr<Node> group_;
    RefPtr<Sprite> glow_;
    RefPtr<OutLineLabel> reviveLabel_;
    Gauge bar_;
};

}  // namespace dusk
