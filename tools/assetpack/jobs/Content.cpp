/*
 * Finds and reads the asset sources below one folder, and provides the whole-file reading and
 * writing that other parts of the tool share.
 */
#include "assetpack/jobs/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assetpack/jobs/BuildError.h"

namespace dusk::pack {

namespace fs = std::filesystem;

std::vector<std::string> Content::list(std::string_view extension, const std::string& subfolder) const {
    std::vector<std::string> names;
    const fs::path root = fs::path(folder_) / subfolder;
    if (!fs::is_directory(root)) return names;

    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            names.push_back(entry.path().lexically_relative(folder_).generic_string());
        }
    }
    // Directory iteration has no fixed order; sorting makes the list the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Content::read(const std::string& name) const {
    return readFile(folder_ + "/" + name);
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BuildError(path, "cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    // This error is not examined: if the folder is still missing, opening the file fails and the
    // check at the end reports it.
    std::error_code shownByTheWrite;
    fs::create_directories(fs::path(path).parent_path(), shownByTheWrite);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only now, as on a full disk, still shows
    // in the test below.
    file.close();
    if (!file) throw BuildError(path, "cannot be written");
}

}  // namespace dusk::pack
