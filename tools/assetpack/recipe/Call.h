#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dusk::pack {

/// One word of a statement: "value" or "key=value". Quotes keep spaces in a value and are taken off.
struct Argument {
    std::string key;
    std::string value;
    bool isQuoted = false;
};

/// A statement read as a name followed by arguments.
struct Call {
    explicit Call(std::string_view text);

    /// The value of the last argument with this key.
    std::string option(std::string_view key, std::string_view fallback) const;
    bool hasFlag(std::string_view word) const;

    std::string name;
    std::vector<Argument> arguments;
};

/// Throws std::runtime_error: `unknown KIND "NAME"`.
[[noreturn]] void failUnknown(std::string_view kind, std::string_view name);

}  // namespace dusk::pack
