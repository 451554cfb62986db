/*
 * Puts a name behind one of two folders, which macros give as string literals at compile time.
 */
#include "support/TestPaths.h"

namespace dusk {

std::string sourcePath(std::string_view name) {
    return DUSKREAVER_SOURCE_DIR "/" + std::string(name);
}

std::string buildPath(std::string_view name) {
    return DUSKREAVER_BUILD_DIR "/" + std::string(name);
}

}  // namespace dusk
