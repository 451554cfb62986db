/*
 * Formats text through fmt's printf support, with the formats checked for large widths first.
 * Failures end in one place, which logs them and returns the format itself.
 */
#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/core/Log.h"

namespace dusk {
namespace {

/// Refuses widths and precisions that could make one conversion fill the memory.
bool hasModestWidths(std::string_view format) {
    // Counted for each run of digits, so "%999d" and "%100.100f" pass and "%1000d" does not. A '*'
    // is refused because its width comes from an argument.
    constexpr int maxDigits = 3;
    for (auto at = format.find('%'); at != format.npos; at = format.find('%', at + 1)) {
        int digits = 0;
        // In "%%" this stops at the second sign, and the search goes on behind it.
        while (++at < format.size() && std::string_view("0123456789$#+-. *").find(format[at]) != format.npos) {
            digits = format[at] >= '0' && format[at] <= '9' ? digits + 1 : 0;
            if (format[at] == '*' || digits > maxDigits) return false;
        }
    }
    return true;
}

}  // namespace

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    try {
        if (!hasModestWidths(format)) throw fmt::format_error("width too large");

        fmt::dynamic_format_arg_store<fmt::printf_context> store;
        for (const FormatArgument& argument : arguments) {
            std::visit([&](auto value) { store.push_back(value); }, argument.value);
        }
        return fmt::vsprintf(fmt::string_view(format), store);
    } catch (const fmt::format_error& error) {
        logError("Cannot format \"{}\": {}", format, error.what());
        return std::string(format);
    }
}

}  // namespace dusk
