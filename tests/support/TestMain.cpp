// The game is made of singletons, so every test gets a process of its own, and in it a sandbox.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "engine/core/Log.h"
#include "support/Sandbox.h"

namespace {

bool passesAlone(const std::string& test) {
    // When the link is followed, "self" is the new child, which at that moment still runs this
    // same program.
    std::string program = "/proc/self/exe";
    // The full name selects a single test, so the child counts one test to run and does not split
    // up again.
    std::string filter = "--gtest_filter=" + test;
    char* arguments[] = {program.data(), filter.data(), nullptr};

    pid_t child = 0;
    int status = 0;
    // This is the raw wait status, which is 0 only for a normal exit with code 0. Exit code 1
    // reads as 256, and death by a signal is not 0 either.
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

std::vector<std::string> selectedTests(const testing::UnitTest& all) {
    std::vector<std::string> names;
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return names;
}

/// ctest asks for one test at a time. A person who asks for several gets this program started once for each.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        // Leaves before sandbox_ is filled, so the parent makes no scratch folder, which std::exit
        // would not clean up at this point.
        if (all.test_to_run_count() > 1) std::exit(runOneByOne(selectedTests(all)));

        sandbox_.emplace();
        dusk::setLogSink([](dusk::LogLevel level, std::string_view line) {
            // A line of level `missing` fails the running test; the others are just printed.
            if (level == dusk::LogLevel::missing) {
                ADD_FAILURE() << line;
            } else {
                std::cout << line << std::endl;
            }
        });
    }

    void OnTestProgramEnd(const testing::UnitTest&) override {
        dusk::setLogSink({});
        sandbox_.reset();
    }

    static int runOneByOne(const std::vector<std::string>& tests) {
        std::vector<std::string> failed;
        for (const std::string& test : tests) {
            if (!passesAlone(test)) failed.push_back(test);
        }
        for (const std::string& test : failed) std::cout << "FAILED: " << test << '\n';
        std::cout << tests.size() - failed.size() << " passed, " << failed.size() << " failed" << std::endl;
        return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    std::optional<dusk::Sandbox> sandbox_;
};

}  // namespace

int main(int argc, char** argv) {
    // Set before the arguments are parsed, so that a flag on the command line still wins.
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership, hence the release().
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Isolation>().release());
    return RUN_ALL_TESTS();
}
