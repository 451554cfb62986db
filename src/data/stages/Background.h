#pragma once

#include <string>
#include <vector>

#include "data/NameMap.h"

namespace dusk {

/// A picture of a background layer, or the gap before the next one.
struct BackgroundPiece {
    enum class Kind { image, gap };

    Kind kind = Kind::image;
    std::string imageName;
    float gap = 0;
};

/// One layer of a background: a row of "Background.csv".
struct BackgroundItem {
    std::vector<BackgroundPiece> pieces;
    float x = 0;  ///< Where the first piece begins, in design pixels.
    int zOrder = 0;
    float scrollFactor = 0;
    float spare[2] = {};  ///< In the table, but nothing reads them.
};

/// The scrolling scenery behind a stage.
struct Background {
    std::vector<BackgroundItem> items;

    /// Null when there is no such background.
    static const Background* getBackground(std::string_view name);
    static NameMap<Background> allBackgroundMap;
};

}  // namespace dusk
