/*
 * Runs a copy of run.sh in a bare folder and compares its exit code and output with those of the
 * built duskreaver program for the same options. FreshClone lays out that folder with stub scripts
 * that leave marker files, so the disk shows whether the script went on to install or build. A
 * last run with a valid option proves that the markers do appear.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "engine/files/Files.h"
#include "support/Process.h"
#include "support/TestPaths.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

constexpr auto quickAnswer = std::chrono::seconds(5);

/// What a fresh clone holds of the run script's needs, with no build folder. Its installer and the cmake on its path
/// only leave a mark, so that nothing is installed or built.
class FreshClone {
public:
    FreshClone() {
        const std::string options = "host/java/com/quorvel/tembrook/Options.java";
        fs::create_directories(fs::path(root_ + "/" + options).parent_path());
        fs::copy_file(sourcePath(options), root_ + "/" + options);
        fs::copy_file(sourcePath("run.sh"), root_ + "/run.sh");
        writeMarker("scripts/install-packages.sh", "installed");
        writeMarker("bin/cmake", "built");
    }

    // The clone's bin folder comes first on PATH, so its cmake stub is found before a real one,
    // while the ordinary shell tools stay reachable.
    Process::Result run(const std::string& options) const {
        return Process::run("env PATH='" + root_ + "/bin':\"$PATH\" '" + root_ + "/run.sh' " + options);
    }
    bool installedOrBuilt() const { return fs::exists(root_ + "/installed") || fs::exists(root_ + "/built"); }

private:
    // The mark is an absolute path, so it lands in the root whatever folder the stub runs in. The
    // stub then exits with 1, reporting failure to its caller.
    void writeMarker(const std::string& name, const std::string& mark) const {
        const std::string path = root_ + "/" + name;
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_TRUE(files::writeSafely(path, "#!/bin/sh\ntouch '" + root_ + "/" + mark + "'\nexit 1\n"));
        fs::permissions(path, fs::perms::owner_all);
    }

    // Initialised before the constructor's body runs, which already builds its paths from it.
    std::string root_ = files::writablePath("clone");
};

Process::Result launcher(const std::string& options) {
    return Process::run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + buildPath("duskreaver") + "' " +
                        options);
}

TEST(RunScript, AnswersHelpAndABadOptionAtOnceAsTheLauncherDoes) {
    const FreshClone clone;
    for (const char* options : {"--help", "--country DE --help", "--fullscreen", "--language=tlh", "--country Germany",
                                "--data-dir", "--help --bogus"}) {
        const auto start = std::chrono::steady_clock::now();
        const Process::Result answer = clone.run(options);
        EXPECT_LT(std::chrono::steady_clock::now() - start, quickAnswer) << options;

        const Process::Result expected = launcher(options);
        EXPECT_EQ(answer.exitCode, expected.exitCode) << options;
        EXPECT_EQ(answer.output, expected.output) << options;
        EXPECT_FALSE(clone.installedOrBuilt()) << options;
    }

    // Without this run the checks above would also pass if the stubs could never leave a mark.
    clone.run("--country DE");
    EXPECT_TRUE(clone.installedOrBuilt());
}

}  // namespace
}  // namespace dusk
