#pragma once

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace dusk {

/// Tells the designer about a mistake in the tables: one printf-style line on standard output.
template <class... Args>
void logDataError(std::string_view format, const Args&... arguments) {
    if (format.ends_with('\n')) format.remove_suffix(1);
    logLine(LogLevel::info, formatText(format, arguments...));
}

}  // namespace dusk
