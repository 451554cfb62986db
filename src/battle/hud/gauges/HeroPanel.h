#pragma once

#include "battle/hud/gauges/CountLabel.h"
#include "battle/hud/gauges/Gauge.h"

namespace dusk {

class GameObject;
class OutLineLabel;

/// How far dark energy has come within its level, from 0 to 1.
float darkEnergyFill(int energy, int maximum);

/// The top left corner of the HUD: the hero's portrait, level, life, mana, experience and dark energy. It also
/// announces a new level in the middle of the window.
class HeroPanel {
public:
    /// The portrait and the unlit gauges go into `frame`, all else into `hud`.
    HeroPanel(Node& hud, Node& frame, int costume);
    ~HeroPanel();

    void show(const GameObject& hero);
    void recreateGauges();

private:
    void showLevel(int level);
    void showDarkEnergy(const GameObject& hero);

    Gauge life_;
    Gauge mana_;
    Gauge exp_;
    Gauge dark_;
    CountLabel lifeLabel_;
    CountLabel manaLabel_;
    RefPtr<BitmapLabel> levelLabel_;
    RefPtr<BitmapLabel> darkLevelLabel_;
    RefPtr<OutLineLabel> pointLabel_;
    RefPtr<Sprite> darkGlow_;
    Shown<int> level_;
    Shown<int> darkLevel_;
    Shown<int> darkEnergy_;
};

}  // namespace dusk
