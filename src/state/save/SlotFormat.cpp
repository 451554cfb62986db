/*
 * Checks the shape of a slot's dictionary and then runs the two halves of loading. The check looks
 * only at lists and entries, while names and numbers are dealt with during the restore. It has to
 * come first, because the restore clears the live game before it reads the lists.
 */
#include "state/save/SlotFormat.h"

#include <algorithm>

#include "state/save/SlotKeys.h"

namespace dusk::slotFormat {
namespace {

/// An array whose entries are all dictionaries that pass the test.
bool isList(const PlistValue& list, bool (*isSound)(const PlistDict&) = nullptr) {
    // An empty array passes, as a game may have no items or talents.
    return list.isArray() && std::ranges::all_of(list.asArray(), [isSound](const PlistValue& entry) {
               return entry.isDict() && (!isSound || isSound(entry.asDict()));
           });
}

bool isOptionalList(const PlistValue& list, bool (*isSound)(const PlistDict&) = nullptr) {
    // Anything that is not an array counts as absent and passes, but an array must be sound.
    return !list.isArray() || isList(list, isSound);
}

bool isCostume(const PlistDict& entry) {
    return isOptionalList(entry[slotKey::costumeBonuses]);
}
bool isEnchant(const PlistDict& entry) {
    return isOptionalList(entry[slotKey::enchantStats]);
}
bool isCompanion(const PlistDict& entry) {
    return isList(entry[slotKey::rolledValues]);
}

bool isItem(const PlistDict& entry) {
    return isOptionalList(entry[slotKey::itemStats]) && isOptionalList(entry[slotKey::enchants], isEnchant);
}

bool isExpedition(const PlistDict& entry) {
    // Their entries are bare texts, so `isList` would refuse them.
    return entry[slotKey::synergies].isArray() && entry[slotKey::expeditionParty].isArray();
}

}  // namespace

bool isLoadable(const PlistDict& slot) {
    constexpr const char* plainLists[] = {slotKey::skills,        slotKey::talents,       slotKey::stages,
                                          slotKey::dungeonFloors, slotKey::defenceStages, slotKey::continuePoints};

    return slot[slotKey::made].asBool() && isList(slot[slotKey::costumes], isCostume) &&
           isList(slot[slotKey::items], isItem) && isList(slot[slotKey::companions], isCompanion) &&
           isOptionalList(slot[slotKey::expeditions], isExpedition) &&
           std::ranges::all_of(plainLists, [&](const char* key) { return isList(slot[key]); });
}

void restore(const PlistDict& slot) {
    restorePlayer(slot);
    // Needs the companions from the step before, whom it puts into expedition parties and whose
    // flags it corrects.
    restoreProgress(slot);
}

}  // namespace dusk::slotFormat
