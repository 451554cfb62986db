/*
 * Runs a play in a forked child and brings its outcome back through the exit status and through
 * small files in the writable folder. The child leaves by `playAndExit`, which notes its wall
 * clock; the parent waits for it and sets its own clock from that note.
 */
#include "support/Launch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/files/Files.h"

namespace dusk {
namespace {

constexpr const char* wallClockKey = "wall-clock";

std::string notePath(const std::string& key) {
    return files::writablePath(".carried-" + key);
}

int failureCount() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int count = 0;
    for (int i = 0; i < result.total_part_count(); ++i) count += result.GetTestPartResult(i).failed();
    return count;
}

[[noreturn]] void playAndExit(const std::function<void()>& play) {
    // The child inherits the failures that the test already has, so only an increase counts: 2
    // before and 3 after is a failed launch.
    const int failuresBefore = failureCount();
    EXPECT_NO_THROW(play());
    carry(wallClockKey, std::to_string(clocks::wall()));
    // `_exit` flushes no stdio buffer, so a report still held there would be lost.
    std::fflush(nullptr);
    _exit(failureCount() > failuresBefore ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

bool launch(const std::function<void()>& play) {
    static int launches = 0;
    ++launches;

    // Text left in a buffer would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) playAndExit(play);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "Launch " << launches << " could not be started";
    } else if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "Launch " << launches << " crashed with signal " << WTERMSIG(status);
    } else if (status != 0) {
        ADD_FAILURE() << "Launch " << launches << " failed; its report is above";
    } else {
        clocks::setWall(std::stoll(carried(wallClockKey)));
        return true;
    }
    return false;
}

void carry(const std::string& key, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the note is written out before
    // the process can end. A second note under a key replaces the first.
    std::ofstream(notePath(key), std::ios::binary) << text;
}

std::string carried(const std::string& key) {
    std::ostringstream text;
    text << std::ifstream(notePath(key), std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace dusk
