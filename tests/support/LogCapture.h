#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace dusk {

/// Collects the log while it lives. Meanwhile a missing asset is a line like any other, and does not fail the test.
class LogCapture {
public:
    LogCapture() : previous_(setLogSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { setLogSink(previous_); }

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

    /// How many lines hold `text`.
    int count(std::string_view text) const {
        int found = 0;
        for (const std::string& line : lines_) found += line.find(text) != line.npos;
        return found;
    }
    bool contains(std::string_view text) const { return count(text) > 0; }

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace dusk
