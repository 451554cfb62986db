#pragma once

#include <vector>

#include "data/talents/Talent.h"

namespace dusk {

/// Brings the spell book and the hero's spell slots from one set of applied ranks to the next.
///
/// A spell that is no longer granted leaves the book, and one that stays granted keeps its slot. A spell that replaces
/// another in the same cell takes over that one's slot, and any other new spell takes the first empty slot.
void replaceGrantedSpells(const std::vector<TalentItem*>& earlier, const std::vector<TalentItem*>& now);

/// The one of `ranks` that lies in the same cell as `other`, or null.
const TalentItem* findInCell(const std::vector<TalentItem*>& ranks, const TalentItem& other);

}  // namespace dusk
