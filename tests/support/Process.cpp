/*
 * Runs a shell command with its errors merged into its output, which is read line by line and kept
 * for the result.
 */
#include "support/Process.h"

#include <sys/wait.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace dusk {

// The time limit turns a program that hangs into one whose output ends.
Process::Process(const std::string& command)
    : pipe_(popen(("echo $$; exec timeout 240 env " + command + " 2>&1").c_str(), "r")) {
    if (!pipe_) throw std::runtime_error("Cannot start " + command);
    // The shell prints its own id first, and `exec` lets `timeout` take that id over, so the
    // destructor's signal reaches it. The line is then dropped from the output.
    id_ = std::stoi(readLine());
    output_.clear();
}

Process::~Process() {
    if (!pipe_) return;
    kill(id_, SIGTERM);
    pclose(pipe_);
}

std::string Process::readLine() {
    std::string line;
    // A blank line still holds its line break, so an empty answer means the end of the output.
    for (int c = 0; c != '\n' && (c = std::fgetc(pipe_)) != EOF;) line += static_cast<char>(c);
    output_ += line;
    return line;
}

bool Process::waitFor(const std::string& text) {
    for (std::string line; !(line = readLine()).empty();) {
        if (line.find(text) != line.npos) return true;
    }
    return false;
}

Process::Result Process::finish() {
    while (!readLine().empty()) {
    }
    // Leaves the pipe null, so that the destructor neither signals nor closes again.
    const int status = pclose(std::exchange(pipe_, nullptr));
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output_};
}

}  // namespace dusk
