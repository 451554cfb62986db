#pragma once

#include "engine/files/Plist.h"

/// Between the live game and a save slot's dictionary, whose keys are in `SlotKeys.h`.
namespace dusk::slotFormat {

/// The live game, stamped with the local date and time. There must be a hero.
PlistDict capture();

/// Whether a dictionary holds a game and has every list that a game needs, with entries of the right kind.
bool isLoadable(const PlistDict& slot);

/// Makes a loadable dictionary the live game, in the existing hero object.
///
/// Nothing of the previous game remains, except that the selected stage stays when the slot names none. Numbers are
/// brought into range, and what the tables do not know is skipped.
void restore(const PlistDict& slot);

// The parts of `restore`, in its order.

/// The hero's level, costumes, items, companions, talents, spells and currencies.
void restorePlayer(const PlistDict& slot);
/// The stages, the expeditions and the free reward.
void restoreProgress(const PlistDict& slot);

/// Calls `visit` with each dictionary of a list.
template <class Visitor>
void forEachEntry(const PlistValue& list, Visitor visit) {
    for (const PlistValue& entry : list.asArray()) visit(entry.asDict());
}

}  // namespace dusk::slotFormat
