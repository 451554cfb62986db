/*
 * Looks up a statement's variables, fills them into text and converts between numbers and text.
 * Lookups start in the scope itself and climb through the parents, so an inner value hides an
 * outer one and a parent must outlive its children. The random sequence is found the same way.
 */
#include "assetpack/recipe/Scope.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace dusk::pack {

void Scope::set(const std::string& name, double value) {
    set(name, numberText(value));
}

const std::string* Scope::find(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) return &found->second;
    return parent_ ? parent_->find(name) : nullptr;
}

const std::string& Scope::get(std::string_view name) const {
    if (const std::string* value = find(name)) return *value;
    throw std::runtime_error("unknown variable \"" + std::string(name) + "\"");
}

// The nearest scope with dice supplies the number; an outermost scope without any makes default
// ones on first use.
double Scope::random() const {
    if (!dice_ && parent_) return parent_->random();
    if (!dice_) dice_.emplace();
    return dice_->next();
}

std::string Scope::expand(std::string_view text) const {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : ' ';
        if (text[i] == '$' && next == '{') {
            const std::size_t end = text.find('}', i);
            if (end == std::string_view::npos) throw std::runtime_error("\"${\" is not closed");
            result += evaluate(text.substr(i + 2, end - i - 2));
            i = end;
        } else if (text[i] == '$' && std::isalpha(static_cast<unsigned char>(next))) {
            std::size_t end = i + 1;
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
            result += get(text.substr(i + 1, end - i - 1));
            // The loop's ++i then lands on the character after the name.
            i = end - 1;
        } else {
            result += text[i];
            if (text[i] == '$' && next == '$') ++i;
        }
    }
    return result;
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Rejects a partly read text such as "5px", and also "inf" and "nan", which from_chars
    // accepts.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string numberText(double value) {
    // Written so that NaN fails too; the limit also keeps the text within the buffer.
    if (!(std::abs(value) < 1e15)) throw std::runtime_error("a result is not a usable number");
    char buffer[32];
    const double rounded = std::round(value * 1e4) / 1e4 + 0.0;  // Adding 0 turns -0 into 0.
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed).ptr};
}

bool isTrue(std::string_view value) {
    // An empty optional differs from 0.0, so text that is no number, such as "no", is true.
    return !value.empty() && parseNumber(value) != 0.0;
}

}  // namespace dusk::pack
