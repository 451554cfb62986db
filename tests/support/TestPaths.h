#pragma once

#include <string>
#include <string_view>

namespace dusk {

/// A path below the project's root.
std::string sourcePath(std::string_view name);

/// A path below the folder that this program was built in.
std::string buildPath(std::string_view name);

}  // namespace dusk
