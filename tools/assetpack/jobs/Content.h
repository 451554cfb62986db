#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk::pack {

/// The folder of asset sources. Names are relative to it and use '/'.
class Content {
public:
    explicit Content(std::string folder) : folder_(std::move(folder)) {}

    /// Every file with this extension (".csv") in `subfolder` or below it, sorted. A missing folder has none.
    std::vector<std::string> list(std::string_view extension, const std::string& subfolder = "") const;

    /// The file's bytes. Throws a BuildError when it cannot be read.
    std::string read(const std::string& name) const;

private:
    std::string folder_;
};

/// Whole-file access by path. Both throw a BuildError on failure; writing creates the folders on the way.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

}  // namespace dusk::pack
