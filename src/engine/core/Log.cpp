/*
 * Sends each line to the installed sink or, without one, to a standard stream, and remembers which
 * missing things were already reported.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Immortal.h"

namespace dusk {
namespace {

LogSink& currentSink() {
    static Immortal<LogSink> sink;
    return *sink;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

void logLine(LogLevel level, std::string_view line) {
    if (currentSink()) return currentSink()(level, line);

    // The newline is joined on first, so that text and line end go out in one write.
    const std::string text = std::string(line) + '\n';
    std::FILE* stream = level == LogLevel::info ? stdout : stderr;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void reportMissing(std::string_view kind, std::string_view name) {
    static Immortal<std::set<std::string>> reported;
    // The whole message is the key, so one name missing under two kinds is logged twice.
    const auto [line, isNew] = reported->insert(fmt::format("Missing {}: {}", kind, name));
    if (isNew) logLine(LogLevel::missing, *line);
}

}  // namespace dusk
