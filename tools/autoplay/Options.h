#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/stages/StageRecord.h"

namespace dusk::autoplay {

/// What the command line asks for.
struct Options {
    static const char* const usage;

    /// Nothing for an unknown option or a malformed value.
    static std::optional<Options> parse(const std::vector<std::string>& arguments);

    std::uint64_t seed = 1;
    std::vector<StageKind> kinds{StageKind::normal, StageKind::dungeon, StageKind::defence};
    int firstStage = 1;
    int lastStage = std::numeric_limits<int>::max();
    bool earned = false;
    bool idle = false;
    std::string assets;  ///< Empty for those of this build.
};

const char* nameOf(StageKind kind);

}  // namespace dusk::autoplay
