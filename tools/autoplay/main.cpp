// Plays the game's stages on the rules alone, to show that each can be won and how hard it is.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "autoplay/Match.h"
#include "autoplay/Options.h"
#include "autoplay/Outfitter.h"
#include "data/DataReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "state/Rules.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk::autoplay {
namespace {

constexpr int mostTries = 3;

/// The rules keep a few counters in files, which must not be the player's.
class ScratchFolder {
public:
    // mkdtemp overwrites the six X in path_ itself, so afterwards the member holds the real folder
    // name that the destructor removes.
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "duskreaver-autoplay-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
        files::setWritableFolder(path_);
    }
    // A copy would delete the folder while the other object still relies on it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code, a failed removal is reported there rather than thrown out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
};

void loadGame(const Options& options) {
    setLogSink([](LogLevel level, std::string_view line) {
        if (level != LogLevel::info) fmt::print(stderr, "{}\n", line);
    });
    files::setAssetsFolder(options.assets.empty() ? DUSKREAVER_ASSETS_DIR : options.assets);
    connectRules();
    DataReader::loadData();
    // winStage and, with --earned, spendEarnings use the hero without a check, so a missing one
    // has to stop the run here.
    if (!World::get()->hero) throw std::runtime_error("the tables have no hero");
}

/// Each stage has luck of its own, so it plays the same alone as in a range.
void seedFor(const Stage& stage, std::uint64_t seed) {
    constexpr std::uint64_t spacing = 1000;
    // Seed 1, a kind of value 2 and stage 7 give 1002007. Stage numbers below 1000 never run into
    // the digits of the kind.
    random::seed((seed * spacing + static_cast<std::uint64_t>(stage.kind)) * spacing + stage.number);
}

bool winStage(Stage& stage, const Options& options) {
    // Seeding happens once per stage, not per try, so a retry goes on from where the last one left
    // the random stream.
    seedFor(stage, options.seed);
    for (int attempt = 1; attempt <= mostTries; ++attempt) {
        // With --earned the same player carries on from try to try and stage to stage; otherwise
        // each try begins with a new one.
        if (options.earned) {
            spendEarnings();
        } else {
            becomeExpectedPlayer(stage);
        }
        const int level = World::get()->hero->level();
        const Outcome outcome = playMatch(stage, options.idle);
        fmt::print(
            "{:7} {:3}  level {:2}  hero {:2}  try {}  {:4} {:3.0f} s  deaths {}  life {:3.0f}%  crystal {:3.0f}%\n",
            nameOf(stage.kind), stage.number, stage.level, level, attempt, outcome.won ? "won" : "lost",
            outcome.seconds, outcome.deaths, 100 * outcome.lowestLife, 100 * outcome.crystalLife);
        if (outcome.won) return true;
    }
    return false;
}

int run(const Options& options) {
    // Declared before loadGame so that the writable folder is already redirected when the rules
    // are connected and the tables loaded. It is removed on return and also when an exception
    // passes through to main.
    const ScratchFolder scratch;
    loadGame(options);

    int played = 0;
    int won = 0;
    for (const StageKind kind : options.kinds) {
        for (Stage& stage : StageManager::get()->stagesOf(kind)) {
            if (stage.number < options.firstStage || stage.number > options.lastStage) continue;
            ++played;
            won += winStage(stage, options);
        }
    }
    fmt::print("won {} of {} stages\n", won, played);
    // A range that matches no stage is a failure; comparing the counts alone would let 0 of 0
    // pass.
    return played > 0 && won == played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace dusk::autoplay

int main(int argc, char** argv) {
    using dusk::autoplay::Options;
    constexpr int exitMisused = 2;

    const auto options = Options::parse({argv + 1, argv + argc});
    if (!options) {
        std::fputs(Options::usage, stderr);
        return exitMisused;
    }
    try {
        return dusk::autoplay::run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        // An exception shares its exit code with a misused command line, which keeps both apart
        // from the failure code for stages that were not won.
        return exitMisused;
    }
}
