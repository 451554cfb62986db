#pragma once

namespace dusk {

/// The coordinates of one cell of the `ObjectGrid`: column, row and layer.
struct GridCell {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const GridCell&) const = default;
};

}  // namespace dusk
