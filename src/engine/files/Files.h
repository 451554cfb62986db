#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Reading assets, and reading and writing the player's files. Nothing here throws.
namespace dusk::files {

void setAssetsFolder(std::string folder);
/// Creates the folder when it is missing.
void setWritableFolder(std::string folder);

/// Where an asset lies. An absolute name stays as it is, so a downloaded picture loads like any other.
std::string assetPath(std::string_view name);
/// Where a file of the writable folder lies; without a name, the folder itself with a closing slash.
std::string writablePath(std::string_view name = {});

/// Whether a regular file is there, a link being followed to it.
bool exists(const std::string& path);
/// Whether anything at all has that name: a file, a folder, a pipe, a link, also one that leads nowhere.
bool isNameTaken(const std::string& path);

/// The file's bytes, or nothing when it cannot be read. Logs nothing: a missing file is often no error.
std::optional<std::string> read(const std::string& path);
inline std::optional<std::string> readAsset(std::string_view name) {
    return read(assetPath(name));
}

/// Replaces a file so that after any failure or crash it is wholly old or wholly new: writes a temporary, syncs it,
/// renames it and syncs the folder. False, with a log line, when the old file is still in place.
bool writeSafely(const std::string& path, std::string_view bytes);

/// False when the file did not exist or could not be deleted.
bool remove(const std::string& path);

/// Moves a file, replacing what has the new name. False, with a log line, when it is still where it was.
bool rename(const std::string& path, const std::string& newPath);

enum class Operation { read, create, write, sync, rename, syncFolder, remove };

/// Is asked before each step that touches the disk, and makes it fail by answering false. For tests and benchmarks.
using OperationHook = std::function<bool(Operation operation, const std::string& path)>;
void setOperationHook(OperationHook hook);

}  // namespace dusk::files
