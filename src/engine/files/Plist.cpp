/*
 * Looks up and converts property-list values without failing: a wrong kind or an absent key leads
 * to a shared empty object, so lookups can be chained without checks. Entries lie in a vector and
 * are searched from the front, which keeps their order but makes a lookup linear. Numbers are
 * parsed from their text on every read.
 */
#include "engine/files/Plist.h"

#include <algorithm>

#include "engine/core/Parse.h"

namespace dusk {
namespace {

// The reference outlives the call, because it leads into `value` or to a static object, one for
// each type.
template <class T, class Variant>
const T& heldOrEmpty(const Variant& value) {
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

}  // namespace

const PlistValue& PlistDict::operator[](std::string_view key) const {
    static const PlistValue null;
    const PlistValue* value = find(key);
    return value ? *value : null;
}

const PlistValue* PlistDict::find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    return entry != entries_.end() ? &entry->second : nullptr;
}

PlistValue* PlistDict::find(std::string_view key) {
    return const_cast<PlistValue*>(std::as_const(*this).find(key));
}

// A key that exists keeps its place and takes the new value. A new one may make the vector grow,
// which invalidates pointers from `find` and `begin`.
void PlistDict::set(std::string key, PlistValue value) {
    if (PlistValue* existing = find(key)) {
        *existing = std::move(value);
    } else {
        entries_.emplace_back(std::move(key), std::move(value));
    }
}

void PlistDict::erase(std::string_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
}

void PlistDict::clear() {
    entries_.clear();
}
bool PlistDict::empty() const {
    return entries_.empty();
}
std::size_t PlistDict::size() const {
    return entries_.size();
}
const PlistDict::Entry* PlistDict::begin() const {
    return entries_.data();
}
const PlistDict::Entry* PlistDict::end() const {
    return entries_.data() + entries_.size();
}
// Order counts: the same pairs set in another order compare unequal.
bool PlistDict::operator==(const PlistDict& other) const {
    return entries_ == other.entries_;
}

const std::string& PlistValue::asString() const {
    return heldOrEmpty<std::string>(value_);
}
int PlistValue::asInt() const {
    return parseInt(asString());
}
std::int64_t PlistValue::asInt64() const {
    return parseInt64(asString());
}
float PlistValue::asFloat() const {
    return parseFloat(asString());
}

// Only those exact texts are false, so "no", "00" and "False" read as true.
bool PlistValue::asBool() const {
    const std::string& text = asString();
    return !text.empty() && text != "0" && text != "false";
}

const PlistArray& PlistValue::asArray() const {
    return heldOrEmpty<PlistArray>(value_);
}
const PlistDict& PlistValue::asDict() const {
    return heldOrEmpty<PlistDict>(value_);
}
bool PlistValue::operator==(const PlistValue& other) const {
    return value_ == other.value_;
}

}  // namespace dusk
