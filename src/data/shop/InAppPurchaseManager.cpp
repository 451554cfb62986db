/*
 * Keeps the catalogue in one flat array, built on first use.
 */
#include "data/shop/InAppPurchaseManager.h"

#include <cstdint>

namespace dusk {

InAppData* InAppPurchaseManager::sharedManager() {
    static InAppData entries[entryCount];
    return entries;
}

bool InAppPurchaseManager::store(const InAppData& product) {
    // Widened before multiplying, so a huge group cannot overflow; group 3, index 2 gives 26.
    const std::int64_t place = std::int64_t{product.group} * groupSize + product.index;
    if (place < 0 || place >= entryCount) return false;

    sharedManager()[place] = product;
    return true;
}

}  // namespace dusk
