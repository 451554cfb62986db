#pragma once

#include <array>

namespace dusk {

/// The level table: what life, damage, experience and prices are at each level. Row 0 is all zero.
///
///     Coefficient::get()[level][Coefficient::needExp]
class Coefficient {
public:
    enum Column : int {
        monsterLife = 1,
        monsterDamage = 2,
        companionLife = 3,
        companionDamage = 4,
        rewardExp = 5,  ///< For killing an object of this level; also scales a stage's dark-energy experience.
        needExp = 8,    ///< To reach the next level.
        lifeRegen = 9,
        skillPoints = 10,  ///< Also the talent points.
        itemStatPercent = 11,
        heroLife = 12,    ///< Also the life base of items.
        heroDamage = 13,  ///< Also the damage base of items.
        itemPrice = 14,   ///< A tenth of an item's price.
        heroMana = 15,    ///< Also the mana base of items.
    };
    static constexpr int columnCount = 17;
    static constexpr int maxLevel = 100;
    using Row = std::array<float, columnCount>;

    static Coefficient& get();

    /// A level beyond the table reads the nearest row.
    const Row& operator[](int level) const { return rows_[level < 0 ? 0 : level > maxLevel ? maxLevel : level]; }
    /// The level must lie in the table.
    void setRow(int level, const Row& row) { rows_.at(level) = row; }

private:
    std::array<Row, maxLevel + 1> rows_{};
};

}  // namespace dusk
