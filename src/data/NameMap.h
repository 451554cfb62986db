#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dusk {

/// Records by name. A record keeps its address for as long as it is in the map.
template <class Record>
using NameMap = std::map<std::string, Record, std::less<>>;

/// The record of that name, or null.
template <class Map>
auto* findByName(Map& records, std::string_view name) {
    const auto found = records.find(name);
    return found == records.end() ? nullptr : &found->second;
}

}  // namespace dusk
