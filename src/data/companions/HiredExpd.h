#pragma once

#include <string>
#include <vector>

#include "data/NameMap.h"
#include "data/words/ExpeditionWords.h"

namespace dusk {

struct HiredMan;

/// An expedition trait: a row of "HiredExpd.csv". Where an area favours it, `requiredCount` companions that have it
/// add `bonusPercent` to the chance of a big success.
struct HiredExpd {
    Expd::Type trait = Expd::expd_meleeAttack;
    std::string textId;
    std::vector<const HiredMan*> companions;
    int bonusPercent = 0;
    int requiredCount = 0;

    /// Null when the table lacks that trait.
    static const HiredExpd* getHiredExpd(Expd::Type trait);

    static NameMap<HiredExpd> allHiredMap;  ///< By the trait's word.
    static std::map<Expd::Type, const HiredExpd*> hiredMapSort;
};

}  // namespace dusk
