/*
 * Walks the player through the lessons of a few normal stages, with a text box and glowing
 * pointers. The stage's number picks the lesson, and follow compares the dark energy with that
 * lesson's thresholds. Saved flags mark the steps already given, so a condition that stays true
 * from frame to frame fires once. Some steps also wait for the flag of an earlier one, which keeps
 * them in order. Delayed steps run on the clock node, and those tagged castHint can be cancelled
 * before they appear.
 */
#include "battle/hud/stage/BattleTutorial.h"

#include "battle/hud/controls/SkillRow.h"
#include "data/stages/StageRecord.h"
#include "framework/Layout.h"
#include "framework/settings/WyStandardUserDefaults.h"
#include "world/World.h"

namespace dusk {
namespace {

/// The stages that teach something, by their numbers.
enum Lesson { firstSpell = 1, knockBack = 2, darkPower = 3, corruptCrystals = 5, survival = 6 };

/// Tags the hint to cast a spell, which is called off when the player has found that out by himself.
constexpr int castHint = 1;

void twinkleSprite(Node& node) {
    node.setVisible(true);
    pulse(&node, {.first = 0, .second = 255});
}

void turnOffSprite(Node& node) {
    node.stopAllActions();
    node.setVisible(false);
}

}  // namespace

BattleTutorial::BattleTutorial(Node& hud, const StageRecord& stage, const Sights& sights)
    : lesson_(stage.kind == StageKind::normal ? stage.number : 0),
      sights_(sights),
      box_(hud),
      clock_(place(&hud, Node::create(), {})) {}

// firstTime sets the flag as it asks, so it must come after the lesson check; otherwise one stage
// would use up another's hint. The corrupt crystals have no opening hint and wait for follow.
void BattleTutorial::onStageStarted() {
    if (lesson_ == firstSpell && firstTime("1stageStartTuto")) {
        box_.setText("g_tutorial_1_1_1_1");
        after(2, [this] {
            box_.showTutorial();
            twinkleSprite(sights_.padGlow);
        });
    } else if (lesson_ == knockBack && firstTime("2stageStartTuto")) {
        box_.setText("g_tutorial_1_2_1");
        const auto hint = [this] {
            box_.showTutorial();
            twinkleButton();
        };
        after(2, hint, castHint);
    } else if (lesson_ == darkPower && firstTime("3stageStartTuto")) {
        box_.setText("g_tutorial_1_3_1");
        const auto hint = [this] { box_.showTutorial(); };
        after(7, hint, castHint);
    } else if (lesson_ == survival && firstTime("6stageStartTuto")) {
        explain("g_tutorial_1_6_1_1", 2);
    }
}

void BattleTutorial::onPadMoved() {
    // Moving the pad counts once the opening hint has been given. The flag set here also lets
    // teachFirstSpell go on to its next step.
    if (lesson_ != firstSpell || !isSet("1stageStartTuto") || !firstTime("1stageStartTutoClose")) return;
    after(5, [this] {
        // The three-kill hint may have taken over the box during these five seconds, and closing
        // it would hide the new text. The glow goes out in either case.
        if (!isSet("kill3ZombieTuto")) box_.closeTutorial();
        turnOffSprite(sights_.padGlow);
    });
}

void BattleTutorial::follow(int darkEnergy) {
    switch (lesson_) {
        case firstSpell: return teachFirstSpell(darkEnergy);
        case knockBack: return teachKnockBack(darkEnergy);
        case darkPower: return teachDarkEnergy(darkEnergy);
        case corruptCrystals: return teachCorruptCrystals();
        case survival: return teachSurvival(darkEnergy);
        default: return;
    }
}

void BattleTutorial::teachFirstSpell(int darkEnergy) {
    // The flag is set when the hint is scheduled, not when it appears, or each frame of the seven
    // seconds would schedule another.
    if (isSet("1stageStartTutoClose") && firstTime("1stageStartTutoSecond")) {
        const auto hint = [this] {
            box_.showTutorial();
            twinkleButton();
            setNextTutoStr();
        };
        after(7, hint, castHint);
    }
    // The first dark energy shows that the spell hint is no longer needed. If it is still waiting
    // it is cancelled; if it is already open, the box closes half a second later.
    if (darkEnergy > 0 && isSet("1stageStartTutoSecond") && firstTime("temp1stageStartTutoSecond")) {
        clock_->stopActionByTag(castHint);
        after(0.5f, [this] {
            if (!isSet("kill3ZombieTuto")) box_.closeTutorial();
            turnOffButtonGlow();
        });
    }
    if (darkEnergy > 2 && firstTime("kill3ZombieTuto")) {
        after(0.5f, [this] { twinkleTargetLabel(); });
        // The label twinkles as long as the box is up: a delay of 0.5, a fade in of 0.2, 8 seconds
        // of reading and a fade out of 0.2 make 8.9.
        after(8.9f, [this] { turnOffTargetLabel(); });
        // Must follow the setting of kill3ZombieTuto above, since that flag decides which text is
        // chosen.
        setNextTutoStr();
        box_.startTutorialDelayTime(0.5f);
    }
}

void BattleTutorial::teachKnockBack(int darkEnergy) {
    if (darkEnergy > 0 && isSet("2stageStartTuto") && firstTime("temp2stageStartTuto")) {
        clock_->stopActionByTag(castHint);
        box_.closeTutorial();
        // Because of the else, a jump from 0 to 7 closes the first hint in this call and leaves
        // the second hint to the next.
        turnOffButtonGlow();
    } else if (darkEnergy > 6 && firstTime("2stageSecond")) {
        setNextTutoStr();
        box_.startTutorialDelayTime(0.5f);
    }
}

void BattleTutorial::teachDarkEnergy(int darkEnergy) {
    if (darkEnergy > 0 && firstTime("temp3stageStartTuto")) {
        clock_->stopActionByTag(castHint);
        after(3, [this] { box_.closeTutorial(); });
    }
    if (darkEnergy > 29 && firstTime("darkEnergyTuto")) {
        explain("g_tutorial_1_3_2", 0);
        // The first text is gone after about 8.4 seconds. The second is set at 20.3 and begins to
        // appear at 20.7, so the two don't overlap.
        after(20.3f, [this] {
            setNextTutoStr();
            box_.startTutorialDelayTime(0.4f);
        });
    }
}

void BattleTutorial::teachCorruptCrystals() {
    const GameObject* crystal = World::get()->firstCorruptCrystal;
    // A missing crystal counts as unhurt, and the pointer is tested before its life is read.
    const bool hurt = crystal && crystal->stat(Stat::life) < crystal->stat(Stat::maxLife);
    if (hurt && firstTime("corruptCrystalTuto")) explain("g_tutorial_1_5_1", 0);
}

void BattleTutorial::teachSurvival(int darkEnergy) {
    if (darkEnergy > 7 && firstTime("6stageTutoSecond")) {
        setNextTutoStr();
        box_.startTutorialDelayTime(0.5f);
    }
    if (darkEnergy > 23 && firstTime("recoveryTuto")) explain("g_tutorial_1_6_2", 0);
}

bool BattleTutorial::isSet(std::string_view flag) {
    auto known = flags_.find(flag);
    // The settings are asked the first time a flag is needed; later calls find the answer in the
    // map.
    if (known == flags_.end()) known = flags_.emplace(flag, WyStandardUserDefaults::getBoolForKey(flag)).first;
    return known->second;
}

bool BattleTutorial::firstTime(std::string_view flag) {
    if (isSet(flag)) return false;
    // isSet has just put the flag into the map, so find cannot miss. Map and settings are written
    // together, which keeps the cached answer true.
    flags_.find(flag)->second = true;
    WyStandardUserDefaults::setBoolForKey(flag, true);
    return true;
}

void BattleTutorial::after(float seconds, std::function<void()> step, int tag) {
    clock_->runAfter(seconds, std::move(step), tag);
}

void BattleTutorial::explain(const std::string& textId, float delay) {
    // The text changes at once, even if the box is still showing an earlier hint; the delay
    // applies to the fade in.
    box_.setText(textId);
    box_.startTutorialDelayTime(delay);
}

void BattleTutorial::setNextTutoStr() {
    switch (lesson_) {
        case firstSpell: return box_.setText(isSet("kill3ZombieTuto") ? "g_tutorial_1_1_2" : "g_tutorial_1_1_1_2");
        case knockBack: return box_.setText("g_tutorial_1_2_2");
        case darkPower: return box_.setText("g_tutorial_1_3_3");
        case survival: return box_.setText("g_tutorial_1_6_1_2");
        default: return;
    }
}

void BattleTutorial::twinkleButton() {
    SkillButton* button = sights_.skills.find(lesson_ == firstSpell ? "sDarkBolt" : "sAoeKnockback");
    // Without that spell in the row there is no glow, and turnOffButtonGlow copes with the null
    // pointer.
    if (!button) return;
    buttonGlow_ = addSprite(button, "icon_glow.png", {});
    twinkleSprite(*buttonGlow_);
}

void BattleTutorial::turnOffButtonGlow() {
    if (buttonGlow_) buttonGlow_->removeFromParent();
    buttonGlow_ = nullptr;
}

void BattleTutorial::twinkleTargetLabel() {
    box_.moveDown();
    twinkleSprite(sights_.targetLabel);
}

// Unlike turnOffSprite this leaves the node visible, for the label is part of the HUD. Full
// opacity is restored because the pulse may stop partway.
void BattleTutorial::turnOffTargetLabel() {
    sights_.targetLabel.stopAllActions();
    sights_.targetLabel.setOpacity(255);
}

}  // namespace dusk
