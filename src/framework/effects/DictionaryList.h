#pragma once

#include <vector>

#include "engine/files/Plist.h"

namespace dusk {

/// Effect and animation files write a list of dictionaries either as an array or as the values of a dictionary.
/// Gives them in file order; entries that are no dictionary are skipped.
inline std::vector<const PlistDict*> dictionariesIn(const PlistValue& list) {
    std::vector<const PlistDict*> dictionaries;
    const auto take = [&](const PlistValue& entry) {
        if (entry.isDict()) dictionaries.push_back(&entry.asDict());
    };
    for (const PlistValue& entry : list.asArray()) take(entry);
    for (const auto& [key, entry] : list.asDict()) take(entry);
    return dictionaries;
}

}  // namespace dusk
