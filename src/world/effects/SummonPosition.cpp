#include "world/effects/SummonPosition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "world/Field.h"
#include "world/World.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

/// In degrees from straight ahead of a summoner who faces right. The ring of the other teams is its mirror image.
constexpr std::array<float, 6> ringAngles{45, 315, 90, 270, 135, 225};
constexpr float ringRadiusInSizes = 3;
constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

void getSummonPosition(int index, int team, float size, float& x, float& y) {
    const bool inRing = index >= 0 && std::cmp_less(index, ringAngles.size());
    const float angle = inRing ? ringAngles[index] * radiansPerDegree : 0;
    const float radius = size * ringRadiusInSizes;
    x += (team == field::playerTeam ? radius : -radius) * std::cos(angle);
    y += radius * std::sin(angle);

    if (const Stage* stage = World::get()->currentStage.stage) x = std::min(x, stage->length - size);
    x = std::max(x, size);
    y = std::max(std::min(y, field::groundTop - size), field::groundBottom + size);
}

}  // namespace dusk
