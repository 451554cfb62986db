#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace dusk {

enum class LogLevel {
    info,     ///< Goes to standard output.
    error,    ///< Goes to standard error.
    missing,  ///< An asset or text that was asked for and does not exist; an error, and a failure in tests.
};

/// Receives every line in place of the standard streams.
using LogSink = std::function<void(LogLevel level, std::string_view line)>;

/// Installs a sink and answers the previous one; an empty sink means the standard streams.
LogSink setLogSink(LogSink sink);

void logLine(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs that a `kind` ("frame", "sound", "text"...) called `name` does not exist, once for each name.
void reportMissing(std::string_view kind, std::string_view name);

}  // namespace dusk
