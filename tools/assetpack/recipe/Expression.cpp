/*
 * Evaluates the expressions found in option texts. Each level of precedence has a method:
 * comparison calls sum, sum calls product and product calls atom, which returns to comparison for
 * brackets and function arguments. They all consume the same remaining text from the left and pass
 * values on as strings, which numberOf turns into numbers only where arithmetic needs them. Names
 * are looked up in the Scope, whose evaluate and number methods are the way in.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "assetpack/recipe/Scope.h"

namespace dusk::pack {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

/// A recursive-descent evaluator. Values are texts, read as numbers where an operator needs them.
class Expression {
public:
    // The whole text is kept for error messages, while rest_ shrinks as tokens are taken.
    Expression(std::string_view text, const Scope& scope) : whole_(text), rest_(text), scope_(scope) {}

    std::string evaluate() {
        std::string value = comparison();
        skipSpaces();
        // Comparisons do not chain, so in "1<2<3" the second "<" is left over and ends here.
        if (!rest_.empty()) fail("unexpected \"" + std::string(rest_) + "\"");
        return value;
    }

    // If w holds the text "2+3", "w*2" first evaluates that text to 5 and so gives 10, not 8. This
    // goes one level deep only: inside the nested expression operands must be plain numbers, which
    // also stops a name whose text leads back to itself.
    double numberOf(const std::string& value) const {
        if (const auto number = parseNumber(value)) return *number;
        if (isNested_) fail("\"" + value + "\" is not a number");
        Expression nested(value, scope_);  // An argument may itself be a sum.
        nested.isNested_ = true;
        return nested.numberOf(nested.evaluate());
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw std::runtime_error(problem + " in \"" + std::string(whole_) + "\"");
    }

    void skipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    // Skips spaces even when the token does not match; takeWhile does not skip them and relies on
    // a take before it.
    bool take(std::string_view token) {
        skipSpaces();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    template <typename Predicate>
    std::string takeWhile(Predicate accepts) {
        std::string word(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), accepts));
        rest_.remove_prefix(word.size());
        return word;
    }

    std::string comparison() {
        const std::string left = sum();
        // Equality compares texts, not numbers, so it works for words too, but "1.0==1" is false.
        if (take("==")) return numberText(left == sum());
        if (take("!=")) return numberText(left != sum());
        // The two-character operators are tried before "<" and ">", which would otherwise match
        // first and leave the "=" behind.
        if (take("<=")) return numberText(numberOf(left) <= numberOf(sum()));
        if (take(">=")) return numberText(numberOf(left) >= numberOf(sum()));
        if (take("<")) return numberText(numberOf(left) < numberOf(sum()));
        if (take(">")) return numberText(numberOf(left) > numberOf(sum()));
        return left;
    }

    std::string sum() {
        // Works from left to right: "10-4-3" becomes 6, then 3. Without an operator the text comes
        // back untouched, so words and leading zeros survive.
        for (std::string value = product();;) {
            const bool adds = take("+");
            if (!adds && !take("-")) return value;
            value = numberText(numberOf(value) + (adds ? 1 : -1) * numberOf(product()));
        }
    }

    std::string product() {
        for (std::string value = atom();;) {
            if (take("*")) {
                value = numberText(numberOf(value) * numberOf(atom()));
            } else if (take("/")) {
                value = numberText(numberOf(value) / numberOf(atom()));
            } else if (take("%")) {
                // The remainder takes the sign of the left side: "-7%3" gives -1.
                value = numberText(std::fmod(numberOf(value), numberOf(atom())));
            } else {
                return value;
            }
        }
    }

    std::string atom() {
        // The minus binds to the next atom only, so "-2*3" is (-2)*3.
        if (take("-")) return numberText(-numberOf(atom()));
        if (take("(")) return closedBy(comparison(), ")");
        // Quoted text is taken literally, spaces included, and not looked up as a name.
        if (take("'")) return closedBy(takeWhile([](char c) { return c != '\''; }), "'");
        if (auto digits = takeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; }); !digits.empty()) {
            return digits;
        }
        const std::string name = takeWhile([](unsigned char c) { return std::isalnum(c) != 0; });
        if (name.empty()) fail("a value is missing");
        if (!take("(")) return scope_.get(name);

        // A call needs at least one argument; empty brackets fail with "a value is missing".
        std::vector<std::string> arguments{comparison()};
        while (take(",")) arguments.push_back(comparison());
        return closedBy(call(name, arguments), ")");
    }

    std::string closedBy(std::string value, const std::string& bracket) {
        if (!take(bracket)) fail(bracket + " is missing");
        return value;
    }

    std::string call(const std::string& name, const std::vector<std::string>& arguments) const {
        // The arguments are already evaluated, so "if" merely chooses between finished values, and
        // an error in the branch not chosen still stops the evaluation.
        const auto text = [&](std::size_t i) -> const std::string& {
            if (i >= arguments.size()) fail("too few arguments for " + name);
            return arguments[i];
        };
        const auto number = [&](std::size_t i) { return numberOf(text(i)); };
        // Clamping turns a negative number into 0 and caps a huge one at a million before the
        // conversion to an unsigned type.
        const auto count = [&](std::size_t i) { return static_cast<std::size_t>(std::clamp(number(i), 0.0, 1e6)); };

        if (name == "if") return text(isTrue(text(0)) ? 1 : 2);
        // Wraps around the choices: pick(4,a,b,c) takes 4 % 3 = 1 and answers b. With no choices
        // the divisor is kept at 1, and text(1) then reports the missing argument.
        if (name == "pick") return text(1 + count(0) % std::max<std::size_t>(arguments.size() - 1, 1));
        // pad(7,3) puts two zeros before the 7. A text already as long as the width stays whole,
        // since the inner minimum keeps the subtraction from wrapping below 0.
        if (name == "pad") return std::string(count(1) - std::min(count(1), text(0).size()), '0') + text(0);
        if (name == "rand") return numberText(std::lerp(number(0), number(1), scope_.random()));
        if (name == "min") return numberText(std::min(number(0), number(1)));
        if (name == "max") return numberText(std::max(number(0), number(1)));
        if (name == "abs") return numberText(std::abs(number(0)));
        if (name == "floor") return numberText(std::floor(number(0)));
        // Angles are in degrees: sin(90) is 1.
        if (name == "sin") return numberText(std::sin(number(0) * radiansPerDegree));
        if (name == "cos") return numberText(std::cos(number(0) * radiansPerDegree));
        fail("unknown function " + name);
    }

    std::string_view whole_;
    std::string_view rest_;
    const Scope& scope_;
    bool isNested_ = false;
};

}  // namespace

std::string Scope::evaluate(std::string_view expression) const {
    return Expression(expression, *this).evaluate();
}

double Scope::number(std::string_view expression) const {
    if (const auto plain = parseNumber(expression)) return *plain;
    Expression parsed(expression, *this);
    // The result goes through numberOf of the same object, so a name whose value is itself a sum
    // still yields a number.
    return parsed.numberOf(parsed.evaluate());
}

}  // namespace dusk::pack
