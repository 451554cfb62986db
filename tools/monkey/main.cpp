// Plays the whole game at random until it breaks or the frames run out. Each run of the application is a process
// of its own, as on a device, so a crash ends one run and the monkey reports it with the seed that replays it.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "engine/files/Files.h"
#include "monkey/Life.h"
#include "monkey/Options.h"
#include "support/LoopbackServer.h"
#include "support/Sandbox.h"

namespace {

using namespace dusk;
using namespace dusk::monkey;

std::string take(const std::string& name) {
    const std::string path = files::writablePath(name);
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    std::filesystem::remove(path);
    return text.str();
}

struct Totals {
    std::int64_t frames = 0;
    int runs = 0;
    std::set<std::string> reached;

    void add(const std::string& report) {
        std::istringstream lines(report);
        std::string line;
        if (!std::getline(lines, line) || line.empty()) return;
        frames += std::stoll(line);
        ++runs;
        while (std::getline(lines, line)) reached.insert(line);
    }

    void print() const {
        std::cout << "monkey: " << frames << " frames in " << runs << " runs reached " << reached.size()
                  << " screens and popups:\n";
        for (const std::string& name : reached) std::cout << "  " << name << '\n';
    }
};

/// Runs one life in a child; answers whether it ended well.
bool live(const Life& life, Totals& totals, const Options& options) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) playLife(life);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        std::cout << "monkey: run " << life.number << " could not be started\n";
        return false;
    }
    totals.add(take(report::file));
    const std::string fault = take(report::faultFile);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;

    if (WIFSIGNALED(status)) {
        std::cout << "monkey: run " << life.number << " crashed with signal " << WTERMSIG(status) << " ("
                  << strsignal(WTERMSIG(status)) << ")\n";
    } else if (fault.empty()) {
        std::cout << "monkey: run " << life.number << " died with status " << WEXITSTATUS(status) << '\n';
    }
    totals.print();
    std::cout << "monkey: FAILED; replay with: monkey --seed " << options.seed << " --frames " << options.frames
              << std::endl;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Options::parse({argv + 1, argv + argc});
    if (!options) {
        std::cerr << Options::usage;
        return 2;
    }
    std::cout << "monkey: seed " << options->seed << ", " << options->frames << " frames" << std::endl;

    Sandbox sandbox(options->seed);
    LoopbackServer::delayAnswers(std::chrono::milliseconds(options->serverDelayMilliseconds));
    std::mt19937_64 chance(options->seed);
    Totals totals;
    for (Life life{.seed = options->seed, .verbose = options->verbose}; totals.frames < options->frames;
         ++life.number) {
        const std::int64_t left = options->frames - totals.frames;
        life.frames = std::min<std::int64_t>(left, std::uniform_int_distribution<std::int64_t>(3'000, 40'000)(chance));
        const std::int64_t before = totals.frames;
        if (!live(life, totals, *options)) return EXIT_FAILURE;
        // A run in which the player quits at once still counts, so that the monkey comes to an end.
        totals.frames = std::max(totals.frames, before + 1);
    }
    totals.print();
    std::cout << "monkey: passed" << std::endl;
    return EXIT_SUCCESS;
}
