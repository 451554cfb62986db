/*
 * Reads a cell as a number or an expression and applies modifiers to either.
 */
#include "data/skills/ElementSlot.h"

#include "data/stats/DynamicValueStruct.h"
#include "engine/core/Parse.h"

namespace dusk {

void ElementSlot::setStruct(std::string_view text) {
    if (text.find('[') == text.npos) return setNumber(parseFloat(text));

    auto expression = std::make_shared<DynamicValueStruct>();
    expression->convertString(text);
    // Clears the old factor and number; it also drops the expression, so the new one is assigned
    // afterwards.
    setNumber(0);
    expression_ = std::move(expression);
}

void ElementSlot::setNumber(float number) {
    expression_.reset();
    factor_ = 1;
    number_ = number;
}

ElementSlot& ElementSlot::operator+=(float amount) {
    number_ += amount;
    return *this;
}

ElementSlot& ElementSlot::operator*=(float factor) {
    factor_ *= factor;
    // Scales earlier additions too: an expression worth 10, after += 5 and *= 2, gives 10 * 2 + 10
    // = 30.
    number_ *= factor;
    return *this;
}

float ElementSlot::evaluate(const StatTable* me, const StatTable* target, const StatTable* attacker) const {
    return expression_->getCalcValue(me, target, attacker) * factor_ + number_;
}

}  // namespace dusk
