#pragma once

#include "engine/core/Geometry.h"

namespace dusk {

/// The window size that every layout works with, captured from the engine's director on first use.
class ZoDirector {
public:
    static ZoDirector* sharedDirector();

    bool init();
    Size getWinSize() const { return winSize_; }

private:
    Size winSize_;
};

}  // namespace dusk
