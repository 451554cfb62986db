/*
 * Draws one stage button from three stacked pictures and shows or hides them to match its state.
 * Dungeon slots also get a difficulty and a progress label through setDifficulty, and each state
 * change refreshes the progress. The map page asks checkContainsPoint whether a touch is on the
 * button.
 */
#include "hub/map/SlotSprite.h"

#include <fmt/core.h>

#include <cmath>

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "framework/Layout.h"
#include "hub/map/StageTexts.h"
#include "world/World.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

constexpr Vec2 glowMargin{25, 30};
constexpr Pulse currentPulse{.first = 0, .second = 255, .seconds = 0.8f};

constexpr Vec2 textPosition{0, 2};
constexpr float worldTextSize = 36;
constexpr float listTextSize = 28;
constexpr float textWidthShare = 0.7f;
constexpr Vec2 aboveText{0, 32};
constexpr Vec2 belowText{0, -24};
constexpr float noteSize = 20;
constexpr float englishProgressSize = 18;

std::string pictureStem(const Stage& stage) {
    if (stage.kind == StageKind::normal) return "map_stage_button";
    if (stage.kind == StageKind::dungeon) return fmt::format("map_dungeon{}_button", dungeonTheme(stage));
    // The defence type counts from 0 and the pictures from 1, so type 0 uses map_dungeon1_button.
    return fmt::format("map_dungeon{}_button", static_cast<int>(stage.defenceType) + 1);
}

}  // namespace

SlotSprite* SlotSprite::create(Stage* stage, const std::string& text, SelectedSlotState state) {
    auto* slot = makeAutoreleased<SlotSprite>();
    slot->initWithStageIdx(stage, text, state);
    return slot;
}

void SlotSprite::initWithStageIdx(Stage* stage, const std::string& text, SelectedSlotState state) {
    stage_ = stage;
    const std::string stem = pictureStem(*stage);
    disabled_ = addSprite(this, stem + "_disable.png", {});
    normal_ = addSprite(this, stem + ".png", {});
    glow_ = addSprite(this, stem + "_glow.png", {});
    // Needs all three pictures. The progress label does not exist yet, and setProgressLabel
    // returns early for that reason.
    setSlotSpriteState(state);

    const float size = stage->kind == StageKind::normal ? worldTextSize : listTextSize;
    addLabel(this, text, textPosition, {.size = size, .fit = {textWidthShare * normal_->getWidth(), 0}});
}

void SlotSprite::setSlotSpriteState(SelectedSlotState state) {
    using enum SelectedSlotState;
    // A touch leaves the current slot pulsing; without this it would lose its mark and later turn
    // plain open.
    if (state == pressed && state_ == current) return;

    state_ = state;
    disabled_->setVisible(state == locked);
    normal_->setVisible(state != locked);
    glow_->setVisible(state == pressed || state == current);
    glow_->stopAllActions();
    // A stopped pulse can leave the glow at any opacity, so a pressed slot might otherwise look
    // dim.
    glow_->setOpacity(255);
    if (state == current) pulse(glow_, currentPulse);
    setProgressLabel();
}

void SlotSprite::setDifficulty(int difficulty) {
    const bool english = GlobalString::get().getGlobalType() == Global::en;
    // Adds new labels on each call, so call it once per slot. English puts the two texts above and
    // below the name; other languages share the lower line, one aligned right and one left.
    const float width = normal_->getWidth();
    addLabel(this, dungeonDifficultyName(difficulty), english ? aboveText : belowText,
             {.size = noteSize, .box = {0.51f * width, 0}, .align = TextHAlignment::right});
    progressLabel_ = addLabel(
        this, "", belowText,
        {.size = english ? englishProgressSize : noteSize, .box = {0.55f * width, 0}, .align = TextHAlignment::left});
    setProgressLabel();
}

void SlotSprite::setProgressLabel() {
    if (!progressLabel_) return;

    const int index = dungeonContinueIndex(*stage_);
    progressLabel_->setVisible(index >= 0);
    // The floor is counted within its group: an index equal to floorsPerGroup shows as 1.
    if (index >= 0) progressLabel_->setString(formatText(localized("g_dungeon_on"), index % World::floorsPerGroup + 1));
}

bool SlotSprite::checkContainsPoint(Vec2 point) const {
    if (!isVisibleInTree()) return false;

    const Vec2 offset = point - convertToWorldSpace({});
    // The margin keeps the transparent rim from taking touches: a picture of 160 by 140 reaches 80
    // - 25 = 55 sideways and 70 - 30 = 40 up and down.
    const Vec2 reach = normal_->getCenter() - glowMargin;
    return std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y;
}

}  // namespace dusk
