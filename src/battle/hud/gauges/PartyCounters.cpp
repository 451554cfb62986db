/*
 * Builds one icon and one count label for each companion in the party, then rewrites the counts on
 * every update.
 */
#include "battle/hud/gauges/PartyCounters.h"

#include "engine/core/Saturate.h"
#include "framework/Layout.h"
#include "hub/companions/HireSprite.h"
#include "state/companions/HiredManManager.h"

namespace dusk {
namespace {

constexpr std::size_t columns = 2;
constexpr Vec2 firstIcon{84.48f, 450};
constexpr Vec2 spacing{92.928f, -84};
constexpr Vec2 labelOffset{0, -30};
/// Above all icons, so that these are drawn in one go.
constexpr int labelZ = 1;

}  // namespace

PartyCounters::PartyCounters(Node& hud) {
    for (CpHiredMan* companion : HiredManManager::get().party()) {
        if (!companion) continue;
        // The index counts the companions placed so far, so an empty slot leaves no gap. The
        // fourth one has index 3: column 1, row 1, at x 84.48 + 92.928 = 177.408 and y 450 - 84 =
        // 366.
        const std::size_t index = counters_.size();
        const Vec2 position = firstIcon + Vec2{spacing.x * (index % columns), spacing.y * (index / columns)};
        place(&hud, HireSprite::createWithStageHiredMan(companion), position);
        counters_.push_back({companion, CountLabel(hud, position + labelOffset, labelZ)});
    }
    update();
}

void PartyCounters::update() {
    for (auto& [companion, label] : counters_) {
        label.show(companion->getCpRegenCount(), toInt(companion->stat(Stat::maxRegenCount)));
    }
}

}  // namespace dusk
