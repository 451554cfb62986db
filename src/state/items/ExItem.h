#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/items/Item.h"

namespace dusk {

/// The enchantment that an item drew from one of its groups, with the attributes that it drew from that.
struct ExEnchantReference {
    const EnchantGroup* group = nullptr;
    const EnchantReference* reference = nullptr;
    std::vector<Stat::Att> attributes;
};

/// An item that the player owns: a copy of its definition whose `baseAttributes` hold the rolled values.
///
/// A constructor only builds it; `ExItemManager::add` gives it an id and a lasting address, and the hero's `Inventory`
/// a place. A level beyond the level table is cut down to its last row.
class ExItem : public Item {
public:
    enum class State { inBag = 0, worn = 1 };
    static constexpr int noCell = -1;
    using AttributeArray = std::array<float, Stat::max>;

    /// A new item with random enchantments and values.
    ExItem(const Item& record, unsigned bonus);
    /// An item from a save.
    ExItem(const Item& record, unsigned bonus, std::string enchantWord, std::vector<ExEnchantReference> choices,
           StatMap values);
    /// An item in the older form of save, which knows one enchantment and lists every attribute.
    ExItem(const Item& record, unsigned bonus, Enchant::Type enchantment, const AttributeArray& values);

    /// Rolls every value anew, between two fractions of its range.
    void reforge(float low, float high);
    /// Rolls every value anew over its whole range; the boost spares enchantments the lowest tenth.
    void reforge(bool boost);
    /// What `reforge(low, high)` would give. The item keeps its values.
    StatMap reforgeData(float low, float high) const;
    /// The whole range in which an attribute of this item can lie.
    ValueRange getReforgeValue(Stat::Att attribute) const;
    /// Takes the lowest twentieth off a range, as every narrowed roll does.
    static void setDefReforgeRan(float& min, float& max) { min += (max - min) * 0.05f; }

    const Item* definition;
    unsigned levelBonus;  ///< What `level` has over the definition's.
    unsigned price;       ///< In gold, when it is sold.
    Enchant::Type enchant = Enchant::none;
    std::string enchantName;  ///< The enchantment's word; empty when it has none, as are the next two.
    std::string subIconName;
    std::string enchantText;
    std::string baseName;
    std::string displayName;
    State state = State::inBag;
    int position = noCell;  ///< Its cell in the bag.
    std::int64_t id = 0;
    std::vector<ExEnchantReference> enchantChoices;
    std::vector<const SkillEffect*> effects;

private:
    struct Blank {};
    ExItem(const Item& record, unsigned bonus, Blank);

    void drawEnchantments();
    void deriveFields();
    void setItemEffect();
    void setItemNameWithEnchant();
    void setSubIconName();

    ValueRange calcReforgeBaseStat(Stat::Att attribute, ValueRange range) const;
    ValueRange baseRange(Stat::Att attribute) const;
    ValueRange enchantRange(const ExEnchantReference& choice, Stat::Att attribute) const;
    void setItemBaseStat(Stat::Att attribute);
    void setItemBaseStat(Stat::Att attribute, float low, float high);
};

}  // namespace dusk
