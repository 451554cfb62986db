#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace dusk {

/// One argument of `formatText`: a whole number, a real number or a text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<long long, double, std::string_view> value;
};

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// printf-style formatting for formats that come from data, such as the string table's texts.
///
/// "%d" takes a whole number, "%f" a real one and "%s" a text; "%2$d" picks an argument, and spare arguments are
/// ignored. A malformed format, a wrong type or too few arguments is logged and gives the format back unchanged.
/// Formats written in the code use `fmt::format`, which the compiler checks.
template <class... Args>
std::string formatText(std::string_view format, const Args&... arguments) {
    return formatTextWith(format, {FormatArgument(arguments)...});
}

}  // namespace dusk
