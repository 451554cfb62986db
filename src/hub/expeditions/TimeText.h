/*
 * Formats seconds as clock text; hours run on past 24 without wrapping.
 */
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

namespace dusk {

/// "1:05:07"
inline std::string timeText(std::int64_t seconds) {
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace dusk
