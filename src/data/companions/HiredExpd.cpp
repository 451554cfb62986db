/*
 * Holds the expedition traits and finds one by turning its enum value back into the word that keys
 * the map.
 */
#include "data/companions/HiredExpd.h"

namespace dusk {

NameMap<HiredExpd> HiredExpd::allHiredMap;
std::map<Expd::Type, const HiredExpd*> HiredExpd::hiredMapSort;

const HiredExpd* HiredExpd::getHiredExpd(Expd::Type trait) {
    return findByName(allHiredMap, Expd::varToStr(trait));
}

}  // namespace dusk
