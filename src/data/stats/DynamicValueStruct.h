#pragma once

#include <string_view>
#include <vector>

#include "data/stats/Stat.h"
#include "data/stats/ValuesType.h"
#include "data/words/SkillWords.h"

namespace dusk {

class StatTable;

/// One token of a value expression.
struct DynamicValue {
    enum class Kind { reference, operation, number };

    Kind kind = Kind::number;
    float number = 0;
    char operation = '+';

    TargetType::Type target = TargetType::none;
    Stat::Att attribute = Stat::none;
    ValuesType::Type part = ValuesType::total;
    bool negate = false;

    /// A reference to an object that is null reads 0. An operator, or a reference to anything but these three objects,
    /// is logged and reads 0.
    float getValue(const StatTable* me, const StatTable* target, const StatTable* attacker) const;
};

/// An arithmetic expression from a table cell, such as "10+[me.damage]*0.5" or "[target.maxLife.base]/4".
/// It has the usual precedence and no brackets. Parsing never fails: what cannot be read is logged and skipped.
class DynamicValueStruct {
public:
    /// Parses the text and appends it to the expression.
    void convertString(std::string_view text);

    /// 0 for an empty expression. Dividing by zero gives an infinity or not-a-number.
    float getCalcValue(const StatTable* me, const StatTable* target, const StatTable* attacker) const;
    bool empty() const { return tokens_.empty(); }

    /// Append "+x" and "*x"; so a factor applies to the last term only.
    DynamicValueStruct& operator+=(float x);
    DynamicValueStruct& operator*=(float x);

    static bool isOperator(char c);
    static bool isNumber(char c);
    /// A smaller order binds tighter; 0 for a character that is no operator.
    static int getOperatingOrder(char c);

private:
    void pushOperator(char operation);
    void pushOperand(DynamicValue operand);

    std::vector<DynamicValue> tokens_;
};

}  // namespace dusk
