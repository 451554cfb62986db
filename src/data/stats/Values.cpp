/*
 * Keeps an attribute's total in step with its parts: a change stores its input, takes the new
 * total from an override or the formula, then applies the floor. Overrides sit in order of
 * arrival, so ending the newest uncovers the one before it. While any remain, changes to base, add
 * or the multipliers are stored but reach the total only when the last override ends.
 */
#include "data/stats/Values.h"

#include <cmath>
#include <limits>

namespace dusk {
namespace {

constexpr float residue = 0.000001f;

float floorOf(Stat::Att attribute) {
    switch (attribute) {
        case Stat::sightRange:
        case Stat::speed:
        case Stat::manaRegen:
        case Stat::lifeRegen:
        case Stat::hitRate:
        case Stat::physicalHitRate:
        case Stat::physicalDodgeRate:
        case Stat::magicalHitRate:
        case Stat::magicalResistRate:
        case Stat::penRate:
        case Stat::physicalPenRate:
        case Stat::magicalPenRate:
        case Stat::critRate:
        case Stat::physicalCritRate:
        case Stat::magicalCritRate:
        case Stat::allReduceValue:
        case Stat::critProduct:
        case Stat::magicalCritProduct:
        case Stat::physicalCritProduct:
        case Stat::manaReduceRate: return 0;
        case Stat::maxMana:
        case Stat::maxLife: return 1;
        case Stat::haste: return -0.9f;
        // No total is less than this, so modifyTotalValue leaves these attributes as they are.
        default: return -std::numeric_limits<float>::infinity();
    }
}

}  // namespace

Values& Values::operator=(const Values& other) {
    parts_ = other.parts_;
    attribute_ = other.attribute_;
    // The copy gets its own list, though its keys point at the same effects. The new list is built
    // before the old one is released, so self-assignment keeps its entries.
    overrides_ = other.overrides_ ? std::make_unique<std::vector<Override>>(*other.overrides_) : nullptr;
    return *this;
}

void Values::setValue(ValuesType::Type part, float value) {
    parts_[part] = std::abs(value) < residue ? 0 : value;
    if (!overrides_) parts_[ValuesType::total] = formula();
    modifyTotalValue();
}

void Values::changeValue(const ExSkillEffect* effect, float value) {
    if (!overrides_) overrides_ = std::make_unique<std::vector<Override>>();
    overrides_->push_back({effect, value});
    parts_[ValuesType::total] = value;
    modifyTotalValue();
}

void Values::resetValue(const ExSkillEffect* effect) {
    if (overrides_) {
        std::erase_if(*overrides_, [&](const Override& entry) { return entry.effect == effect; });
        // Null, not an empty list, means "not overridden": isOverridden tests the pointer, and
        // back() below needs an entry.
        if (overrides_->empty()) overrides_.reset();
    }
    parts_[ValuesType::total] = overrides_ ? overrides_->back().value : formula();
    modifyTotalValue();
}

void Values::modifyTotalValue() {
    const float floor = floorOf(attribute_);
    if (total() < floor) parts_[ValuesType::total] = floor;
}

float Values::formula() const {
    // Base 100, add 20, multiple 1 and multipleByAdd 0.5 give 120 * 1.5 = 180.
    return (parts_[ValuesType::base] + parts_[ValuesType::add]) *
           (parts_[ValuesType::multiple] + parts_[ValuesType::multipleByAdd]);
}

}  // namespace dusk
