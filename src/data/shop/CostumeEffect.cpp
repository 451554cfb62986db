/*
 * Keeps the costume bonuses by name and looks them up there.
 */
#include "data/shop/CostumeEffect.h"

namespace dusk {

NameMap<CostumeEffect> CostumeEffect::allCostumeEffectMap;

const CostumeEffect* CostumeEffect::getCostumeEffect(std::string_view name) {
    return findByName(allCostumeEffectMap, name);
}

}  // namespace dusk
