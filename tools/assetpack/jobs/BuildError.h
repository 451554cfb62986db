#pragma once

#include <stdexcept>
#include <string>

namespace dusk::pack {

/// A fault in the content. Its text begins with the place of the fault, "file" or "file:line".
class BuildError : public std::runtime_error {
public:
    BuildError(const std::string& place, const std::string& problem) : std::runtime_error(place + ": " + problem) {}
};

}  // namespace dusk::pack
