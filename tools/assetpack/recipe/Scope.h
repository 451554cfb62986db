#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "assetpack/jobs/Hash.h"

namespace dusk::pack {

/// The variables that a recipe statement sees: its own and those of every enclosing statement and caller.
/// Values are texts. Faults throw std::runtime_error; the script runner adds the place.
class Scope {
public:
    explicit Scope(const Scope* parent = nullptr) : parent_(parent) {}

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void set(const std::string& name, double value);
    const std::string* find(std::string_view name) const;
    const std::string& get(std::string_view name) const;

    /// Gives this scope and those inside it a random sequence of their own.
    void seed(std::string_view text) { dice_ = Dice(hashOf(text)); }
    double random() const;

    /// Replaces "$name" and "${expression}"; "$$" is a dollar sign.
    std::string expand(std::string_view text) const;

    /// The value of an expression such as "w/2-8". Implemented in Expression.cpp.
    std::string evaluate(std::string_view expression) const;
    double number(std::string_view expression) const;

private:
    const Scope* parent_;
    std::map<std::string, std::string, std::less<>> values_;
    mutable std::optional<Dice> dice_;
};

/// The number that the whole text spells, if it does.
std::optional<double> parseNumber(std::string_view text);

/// A number in its shortest form, to at most four decimals.
std::string numberText(double value);

/// Empty texts and 0 are false.
bool isTrue(std::string_view value);

}  // namespace dusk::pack
