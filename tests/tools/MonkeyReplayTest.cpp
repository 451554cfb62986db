#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/files/Files.h"
#include "support/Process.h"
#include "support/TestPaths.h"

namespace dusk {
namespace {

/// Both kinds: an odd seed starts from a new install, an even one from an advanced save.
constexpr int firstSeed = 101;
constexpr int seedCount = 16;
constexpr int frames = 20'000;
constexpr int longestServerDelayMilliseconds = 20;

std::string outputFile(int seed, bool delayed) {
    return files::writablePath("seed" + std::to_string(seed) + (delayed ? "-delayed" : "-plain"));
}

std::unique_ptr<Process> startMonkey(int seed, bool delayed) {
    std::string command =
        buildPath("monkey") + " --verbose --seed " + std::to_string(seed) + " --frames " + std::to_string(frames);
    if (delayed) command += " --server-delay " + std::to_string(longestServerDelayMilliseconds);
    return std::make_unique<Process>(command + " >" + outputFile(seed, delayed));
}

std::string read(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The first line in which two outputs differ, for the message.
std::string firstDifference(const std::string& one, const std::string& other) {
    const std::vector<std::string> left = linesOf(one), right = linesOf(other);
    const auto [a, b] = std::ranges::mismatch(left, right);
    return "\"" + (a == left.end() ? "" : *a) + "\" against \"" + (b == right.end() ? "" : *b) + "\"";
}

// All at once, so that the machine is busy as well: the servers' answers reach the game at frames that the seed
// alone decides, and every run of a seed prints the same.
TEST(MonkeyReplay, PlaysASeedTheSameWhateverTheServersDelay) {
    std::vector<std::unique_ptr<Process>> runs;
    for (int seed = firstSeed; seed < firstSeed + seedCount; ++seed) {
        for (const bool delayed : {false, true}) runs.push_back(startMonkey(seed, delayed));
    }
    for (const std::unique_ptr<Process>& run : runs) EXPECT_EQ(run->finish().exitCode, 0);

    for (int seed = firstSeed; seed < firstSeed + seedCount; ++seed) {
        const std::string plain = read(outputFile(seed, false));
        const std::string delayed = read(outputFile(seed, true));
        EXPECT_TRUE(plain == delayed) << "seed " << seed << " plays otherwise when the servers wait; first difference: "
                                      << firstDifference(plain, delayed);
    }
}

}  // namespace
}  // namespace dusk
