#include "support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "support/TestPaths.h"

namespace dusk {
namespace {

/// Memory where there is some: the game syncs every save, which a busy disk makes slow.
std::filesystem::path scratchFolder() {
    return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
}

}  // namespace

Sandbox::Sandbox(std::uint64_t seed) : folder_(scratchFolder() / "duskreaver-XXXXXX") {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("Cannot create " + folder_);

    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("TZ", "UTC", true);
    files::setAssetsFolder(buildPath("assets"));
    files::setWritableFolder(folder_);
    clocks::freeze(startTime);
    random::seed(seed);
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace dusk

// What the sanitizers do unless the environment says otherwise.

#define SANITIZER_HOOK extern "C" __attribute__((visibility("default"))) const char*

SANITIZER_HOOK __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// The runtime's guess at where a loaded library's thread-local block starts reads a header that this C library does
/// not write, and now and then hands the leak check a wild range whose scan kills it after every test has passed. The
/// blocks are heap memory that the thread's own records point to, so the leak check still follows them without it.
SANITIZER_HOOK __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

SANITIZER_HOOK __lsan_default_options() {
    return "print_suppressions=0";
}

/// System libraries that keep their caches until the process ends.
SANITIZER_HOOK __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libEGL_mesa\n"
           "leak:_dri.so\n"
           "leak:libdbus\n";
}
