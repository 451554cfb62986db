#pragma once

#include <array>
#include <string>

namespace dusk {

/// One product: a row of "InApp.csv".
struct InAppData {
    int id = 0;
    int group = 0;
    int index = 0;  ///< Within the group; products are numbered from 1.
    int isNew = 0;  ///< Not 0: the shop shows its "new" mark.
    std::string picture;
    std::string nameId;
    std::string descriptionId;
    int price = 0;
    int reforgePrice = 0;              ///< Of a costume, in cash.
    std::array<std::string, 2> spare;  ///< In the table, but nothing reads them.
    std::string effectKey;             ///< Of a costume: its name in `CostumeEffect::allCostumeEffectMap`.
};

/// The catalogue: five groups of eight places. A place that the table does not fill holds an empty product.
class InAppPurchaseManager {
public:
    enum Group : int { goldPacks = 0, randomItems = 1, costumes = 3, cashPacks = 4 };
    static constexpr int groupSize = 8;
    static constexpr int entryCount = 5 * groupSize;

    /// The first of the `entryCount` entries; a product is at group * groupSize + index.
    static InAppData* sharedManager();
    /// The index must be below `groupSize`.
    static const InAppData& product(Group group, int index) { return sharedManager()[group * groupSize + index]; }

    /// Puts the product in its place, replacing what was there. False when that lies outside the catalogue.
    static bool store(const InAppData& product);
};

}  // namespace dusk
