/*
 * Parses the expressions of table cells into a flat list of tokens and evaluates them against up
 * to three stat tables. Parsing folds minus signs into operands and drops doubled operators;
 * precedence is left to the evaluation. References are looked up only then, so one parsed
 * expression can serve many objects and follows their current values.
 */
#include "data/stats/DynamicValueStruct.h"

#include <algorithm>
#include <span>

#include "data/DataLog.h"
#include "data/stats/StatTable.h"
#include "engine/core/Parse.h"

namespace dusk {
namespace {

using Kind = DynamicValue::Kind;

bool isOperation(const DynamicValue& token) {
    return token.kind == Kind::operation;
}

/// Cuts the word before the next '.' off the front of `rest`.
std::string_view takeWord(std::string_view& rest) {
    const std::string_view word = rest.substr(0, rest.find('.'));
    // The last word has no dot after it, so the cut is limited to what is left.
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return word;
}

/// Reads "target.attribute" or "target.attribute.part".
DynamicValue parseReference(std::string_view words, std::string_view wholeText) {
    DynamicValue reference{.kind = Kind::reference};
    reference.target = TargetType::strToVar(takeWord(words));
    const std::string_view attribute = takeWord(words);
    reference.attribute = Stat::strToVar(attribute);
    // Without a third word `part` keeps its default, the total.
    if (!words.empty()) reference.part = ValuesType::strToVar(words);

    if (reference.attribute == Stat::none) {
        logDataError("다이나믹 밸류%s 에서 %s스탯을 잘못입력(없는 스탯임. 철자확인요)", wholeText, attribute);
    }
    return reference;
}

float combine(float left, char operation, float right) {
    switch (operation) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        default: return left / right;
    }
}

/// Works through the tokens from the last to the first.
struct Evaluation {
    std::span<const DynamicValue> tokens;
    const StatTable* me;
    const StatTable* target;
    const StatTable* attacker;

    // `value` holds the result of what lies to the right of `at`. For "10-2*3", stored as 10 + -2
    // * 3, it goes from 3 to -6 to 4.
    float result() const {
        const int last = static_cast<int>(tokens.size()) - 1;
        // A trailing operator gets 0 as its right operand, so "5+" gives 5.
        float value = last < 0 || isOperation(tokens[last]) ? 0 : operand(last);
        for (int at = last; at >= 0; --at) {
            if (!isOperation(tokens[at])) continue;

            // The operators on its left that bind at least as tightly go first, from left to right.
            int first = at;
            while (first >= 2 && isOperation(tokens[first - 2]) && order(first - 2) <= order(first)) first -= 2;
            // In "8/4*2" `first` has moved back from '*' to '/', so `left` becomes 8 / 4 = 2 and
            // the result 4. Working strictly from the right would give 8 / 8 = 1.
            float left = operand(first - 1);
            for (int i = first; i < at; i += 2) left = combine(left, tokens[i].operation, operand(i + 1));

            value = combine(left, tokens[at].operation, value);
            at = first;
        }
        return value;
    }

    // Index -1 is the missing operand before a leading operator: "-3" is stored as + and -3, and
    // gives 0 + -3.
    float operand(int at) const { return at < 0 ? 0 : tokens[at].getValue(me, target, attacker); }
    int order(int at) const { return DynamicValueStruct::getOperatingOrder(tokens[at].operation); }
};

}  // namespace

float DynamicValue::getValue(const StatTable* me, const StatTable* targetObject, const StatTable* attacker) const {
    if (kind == Kind::number) return number;
    if (kind == Kind::operation) {
        logDataError("다이나믹 오브젝트 연산자 오류");
        return 0;
    }

    const StatTable* object = nullptr;
    switch (target) {
        case TargetType::me: object = me; break;
        case TargetType::target: object = targetObject; break;
        case TargetType::attacker: object = attacker; break;
        default: logDataError("다이나믹 오브젝트 타겟 오류");
    }
    const float value = object ? object->getStatValue(attribute, part) : 0;
    return negate ? -value : value;
}

void DynamicValueStruct::convertString(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (isOperator(c)) {
            pushOperator(c);
        } else if (isNumber(c)) {
            const std::size_t start = at;
            while (at + 1 < text.size() && isNumber(text[at + 1])) ++at;
            pushOperand({.number = parseFloat(text.substr(start, at + 1 - start))});
        } else if (c == '[') {
            const std::size_t start = at + 1;
            // Without a closing bracket the reference runs to the end of the text.
            at = std::min(text.find(']', start), text.size());
            pushOperand(parseReference(text.substr(start, at - start), text));
        } else if (c != ' ') {
            logDataError("해석불가능한 문자가 들어있다 %s %c %d\n", text, c, at);
        }
    }

    const auto bothOperations = [](const auto& a, const auto& b) { return isOperation(a) && isOperation(b); };
    // Of adjacent operators the first stays. "2*-3" arrives here as 2 * + -3 and becomes 2 * -3;
    // "5--3" arrives as 5 - + -3 and becomes 5 - -3, which is 8.
    tokens_.erase(std::unique(tokens_.begin(), tokens_.end(), bothOperations), tokens_.end());
}

float DynamicValueStruct::getCalcValue(const StatTable* me, const StatTable* target, const StatTable* attacker) const {
    return Evaluation{tokens_, me, target, attacker}.result();
}

DynamicValueStruct& DynamicValueStruct::operator+=(float x) {
    // On an empty expression the operator has 0 on its left, so adding 5 gives 5, but multiplying
    // by 5 gives 0.
    pushOperator('+');
    pushOperand({.number = x});
    return *this;
}

DynamicValueStruct& DynamicValueStruct::operator*=(float x) {
    pushOperator('*');
    pushOperand({.number = x});
    return *this;
}

bool DynamicValueStruct::isOperator(char c) {
    return getOperatingOrder(c) != 0;
}

bool DynamicValueStruct::isNumber(char c) {
    return c == '.' || (c >= '0' && c <= '9');
}

int DynamicValueStruct::getOperatingOrder(char c) {
    // Orders are only compared with each other, but must not be 0, which isOperator() takes for no
    // operator.
    if (c == '*' || c == '/') return 4;
    return c == '+' || c == '-' ? 5 : 0;
}

void DynamicValueStruct::pushOperator(char operation) {
    tokens_.push_back({.kind = Kind::operation, .operation = operation});
}

/// A minus sign before the operand becomes part of it, so that "2*-3" needs no unary operator.
void DynamicValueStruct::pushOperand(DynamicValue operand) {
    if (!tokens_.empty() && isOperation(tokens_.back()) && tokens_.back().operation == '-') {
        tokens_.back().operation = '+';
        // Both forms of the sign are set whatever the kind: getValue() reads `number` for a
        // number, and `negate` for a reference, whose value is not known yet.
        operand.number = -operand.number;
        operand.negate = true;
    }
    tokens_.push_back(operand);
}

}  // namespace dusk
