#pragma once

#include <memory>
#include <string_view>

namespace dusk {

class DynamicValueStruct;
class StatTable;

/// One numeric cell of a skill or effect rank: a plain number or a value expression. Cheap to copy.
class ElementSlot {
public:
    /// A text that contains "[" is an expression; any other is read as a number (0 when it is none).
    void setStruct(std::string_view text);
    void setNumber(float number);

    bool isExpression() const { return expression_ != nullptr; }

    /// The objects are those that an expression names "me", "target" and "attacker"; one that is null reads as 0.
    float getValue(const StatTable* me = nullptr, const StatTable* target = nullptr,
                   const StatTable* attacker = nullptr) const {
        return expression_ ? evaluate(me, target, attacker) : number_;
    }

    /// Modifiers act on the cell as a whole, also when it is an expression.
    ElementSlot& operator+=(float amount);
    ElementSlot& operator*=(float factor);

private:
    float evaluate(const StatTable* me, const StatTable* target, const StatTable* attacker) const;

    // The value is expression * factor + number.
    std::shared_ptr<const DynamicValueStruct> expression_;
    float factor_ = 1;
    float number_ = 0;
};

}  // namespace dusk
