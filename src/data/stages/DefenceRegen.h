#pragma once

#include <map>
#include <vector>

namespace dusk {

struct BaseObject;

/// The monsters of one kind in a defence wave.
struct DefenceObjectInfo {
    const BaseObject* object = nullptr;  ///< Null when the table names one that does not exist.
    int extraLevel = 0;
    int count = 0;
    int firstDelay = 0;
    float damageFactor = 0;
    float lifeFactor = 0;
};

/// One variant of a defence wave: a row of "DefenceRegen.csv". A stage picks one variant of each wave group.
struct DefenceRegen {
    std::vector<DefenceObjectInfo> objects;
    int waveGroup = 0;
    int levelValue = 0;  ///< Every five raise the monsters' level by one.
    int total = 0;       ///< The wave's kill goal.

    static std::multimap<int, DefenceRegen> allDefenceRegenMultimap;
};

}  // namespace dusk
