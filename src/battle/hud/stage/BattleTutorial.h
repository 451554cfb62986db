#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "battle/hud/stage/TutorialBox.h"

namespace dusk {

class SkillRow;
struct StageRecord;

/// The hints of the first world's stages. Each is given once for each save slot, whose settings remember it.
class BattleTutorial {
public:
    /// What the hints point at.
    struct Sights {
        Node& padGlow;
        SkillRow& skills;
        Node& targetLabel;
    };

    BattleTutorial(Node& hud, const StageRecord& stage, const Sights& sights);

    void onStageStarted();
    void onPadMoved();
    /// Every frame of play. Dark energy stands in for the kills so far.
    void follow(int darkEnergy);

private:
    void teachFirstSpell(int darkEnergy);
    void teachKnockBack(int darkEnergy);
    void teachDarkEnergy(int darkEnergy);
    void teachCorruptCrystals();
    void teachSurvival(int darkEnergy);

    bool isSet(std::string_view flag);
    /// Sets the flag; true when it was not set before.
    bool firstTime(std::string_view flag);
    void after(float seconds, std::function<void()> step, int tag = Node::noTag);
    void explain(const std::string& textId, float delay);

    void setNextTutoStr();
    void twinkleButton();
    void turnOffButtonGlow();
    void twinkleTargetLabel();
    void turnOffTargetLabel();

    int lesson_;  ///< The number of a normal stage; 0 for the other kinds.
    Sights sights_;
    TutorialBox box_;
    RefPtr<Node> clock_;  ///< Runs the delayed steps.
    RefPtr<Sprite> buttonGlow_;
    /// The settings live on the Java side, which is too far to ask every frame.
    std::map<std::string, bool, std::less<>> flags_;
};

}  // namespace dusk
