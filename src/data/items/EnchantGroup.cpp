/*
 * Looks up an enchantment in a group by walking its references in order; the overload that takes a
 * word converts it and shares that search.
 */
#include "data/items/EnchantGroup.h"

namespace dusk {

const EnchantReference* EnchantGroup::getEnchantReference(Enchant::Type enchant) const {
    for (const EnchantReference& reference : references) {
        if (reference.enchant == enchant) return &reference;
    }
    return nullptr;
}

const EnchantReference* EnchantGroup::getEnchantReference(std::string_view word) const {
    return getEnchantReference(Enchant::strToVar(word));
}

}  // namespace dusk
