/*
 * Holds the expedition areas in two static maps, one keyed by word and one by minutes, whose
 * pointers lead into the first.
 */
#include "data/companions/HiredExpdArea.h"

namespace dusk {

NameMap<HiredExpdArea> HiredExpdArea::allHiredExpdAreaMap;
std::multimap<int, const HiredExpdArea*> HiredExpdArea::allHiredExpdAreaTimeMap;

const HiredExpdArea* HiredExpdArea::getHiredExpdArea(ExpdArea::Type area) {
    return findByName(allHiredExpdAreaMap, ExpdArea::varToStr(area));
}

}  // namespace dusk
