#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dusk {

class PlistValue;
using PlistArray = std::vector<PlistValue>;

/// A property-list dictionary. It keeps its keys in the order in which they were first set.
class PlistDict {
public:
    using Entry = std::pair<std::string, PlistValue>;

    /// The value under `key`, or a null value, which reads as 0, "", false and as an empty array or dictionary.
    const PlistValue& operator[](std::string_view key) const;
    const PlistValue* find(std::string_view key) const;
    PlistValue* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    void set(std::string key, PlistValue value);
    void erase(std::string_view key);
    void clear();

    bool empty() const;
    std::size_t size() const;
    const Entry* begin() const;
    const Entry* end() const;

    bool operator==(const PlistDict& other) const;

private:
    std::vector<Entry> entries_;
};

/// A text, an array, a dictionary or nothing. Numbers and flags are kept as their text ("1" and "0" for flags).
/// Reading a value as what it is not gives 0 or something empty.
class PlistValue {
public:
    PlistValue() = default;
    PlistValue(std::string text) : value_(std::move(text)) {}
    PlistValue(const char* text) : value_(std::string(text)) {}
    PlistValue(PlistArray array) : value_(std::move(array)) {}
    PlistValue(PlistDict dict) : value_(std::move(dict)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<PlistArray>(value_); }
    bool isDict() const { return std::holds_alternative<PlistDict>(value_); }

    const std::string& asString() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    /// False for "", "0", "false" and anything that is no text.
    bool asBool() const;
    const PlistArray& asArray() const;
    const PlistDict& asDict() const;

    bool operator==(const PlistValue& other) const;

private:
    std::variant<std::monostate, std::string, PlistArray, PlistDict> value_;
};

/// Parses an XML property list whose root is a dictionary. Nothing, and no log line, when it is not one.
std::optional<PlistDict> parsePlist(std::string_view xml);

/// Reads an asset (or an absolute path). A missing or broken file is logged and gives nothing.
std::optional<PlistDict> loadPlist(std::string_view name);

/// The standard XML text, indented with tabs, with every leaf as a <string> and no line break after </plist>.
std::string writePlist(const PlistDict& root);

}  // namespace dusk
