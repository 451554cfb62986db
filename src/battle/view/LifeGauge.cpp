/*
 * Builds a life bar from a frame and a fill, whose images and opacity depend on the object's team,
 * life multiple and boss standing, and shows life by scaling the fill sideways.
 */
#include "battle/view/LifeGauge.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/Layout.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

constexpr std::uint8_t frameOpacity = 130;
constexpr std::uint8_t fillOpacity = 170;
/// From this multiple of the usual life on, an object has the large gauge.
constexpr float eliteLifeFactor = 4;

bool isWorldBoss(const GameObject& object) {
    const CpStage& play = World::get()->currentStage;
    // With 10 stages to a world, stages 10 and 20 would pass and 15 would not.
    return play.killTarget == &object && !object.onPlayerTeam() && object.type != GameObjectType::building &&
           play.stage && play.stage->number % StageManager::stagesPerWorld == 0;
}

}  // namespace

LifeGauge* LifeGauge::create(const GameObject& object) {
    const int side = object.onPlayerTeam() ? 0 : 1;
    const char* size = object.getStatValue(Stat::maxLife, ValuesType::multiple) < eliteLifeFactor ? "_small" : "";

    auto* gauge = makeAutoreleased<LifeGauge>();
    Sprite* frame = addSprite(gauge, fmt::format("gauge_mini_frame{}{}.png", side, size), {});
    gauge->fill_ = addSprite(gauge, fmt::format("gauge_team{}{}.png", side, size), {});
    gauge->fill_->setAnchorPoint({0, 0.5f});
    // Anchored at its left edge, a fill 40 wide starts at -20. It is thus centred when full, and
    // scaling moves its right end alone.
    gauge->fill_->setPositionX(-gauge->fill_->getWidth() / 2);
    if (!isWorldBoss(object)) {
        frame->setOpacity(frameOpacity);
        gauge->fill_->setOpacity(fillOpacity);
    }
    return gauge;
}

void LifeGauge::show(float life, float maxLife) {
    // 30 of 120 gives 0.25; life above the maximum still gives 1.
    fill_->setScaleX(maxLife > 0 ? std::clamp(life / maxLife, 0.f, 1.f) : 0);
}

float LifeGauge::getFill() const {
    return fill_->getScaleX();
}

}  // namespace dusk
