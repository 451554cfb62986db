#pragma once

#include <span>
#include <vector>

#include "assetpack/recipe/Call.h"

namespace dusk::pack {

/// A number that eases from key to key while a clip's time runs from 0 to 1.
class Track {
public:
    /// Each word is a value, or "value@time"; those without a time are spread evenly. Throws at anything else.
    explicit Track(std::span<const Argument> words);

    double valueAt(double time) const;

private:
    struct Key {
        double time;
        double value;
    };

    std::vector<Key> keys_;
};

}  // namespace dusk::pack
