#pragma once

#include <cstdio>
#include <string>

namespace dusk {

/// A program started by the shell, with its two output streams joined. It is killed if it outlives this object.
class Process {
public:
    struct Result {
        int exitCode = -1;  ///< -1 after a signal
        std::string output;
    };

    /// Runs a command to its end.
    static Result run(const std::string& command) { return Process(command).finish(); }

    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for the next line, and answers it with its line break; "" at the end of the output.
    std::string readLine();
    /// Reads up to a line that holds `text`. False when the output ends first.
    bool waitFor(const std::string& text);
    /// Waits for the end. The output is all of it, with the lines already read.
    Result finish();

private:
    std::FILE* pipe_;
    int id_ = 0;
    std::string output_;
};

}  // namespace dusk
