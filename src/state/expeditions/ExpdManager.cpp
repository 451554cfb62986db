/*
 * Holds the areas in one vector, in the order of the time map, and finds, clears and polls them
 * there. createAreas rebuilds it, so a pointer from findCpExpdArea must not be kept across that
 * call.
 */
#include "state/expeditions/ExpdManager.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace dusk {

ExpdManager& ExpdManager::get() {
    static Immortal<ExpdManager> manager;
    return *manager;
}

void ExpdManager::createAreas() {
    areas_.clear();
    for (const auto& [minutes, definition] : HiredExpdArea::allHiredExpdAreaTimeMap) {
        CpExpdArea area;
        area.setArea(definition->area);
        if (area.definition) areas_.push_back(std::move(area));
    }
}

void ExpdManager::resetExpdState() {
    for (CpExpdArea& area : areas_) {
        area.state = CpExpdArea::State::idle;
        area.finishTime = 0;
        // Unlike CpExpdArea::recall, this leaves the companions' `onExpedition` flags alone.
        area.companions.clear();
    }
}

CpExpdArea* ExpdManager::findCpExpdArea(ExpdArea::Type area) {
    const auto found = std::ranges::find(areas_, area, &CpExpdArea::area);
    return found == areas_.end() ? nullptr : &*found;
}

bool ExpdManager::checkFinishExpd() const {
    return std::ranges::count(areas_, CpExpdArea::State::finished, &CpExpdArea::state) > 0;
}

}  // namespace dusk
