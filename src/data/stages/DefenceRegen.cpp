/*
 * Defines the shared multimap, in which several wave variants can have one key.
 */
#include "data/stages/DefenceRegen.h"

namespace dusk {

std::multimap<int, DefenceRegen> DefenceRegen::allDefenceRegenMultimap;

}  // namespace dusk
