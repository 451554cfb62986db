/*
 * Turns names into paths and reads, replaces, moves and deletes files through POSIX calls. One
 * shared state holds the two folders and an optional hook, whose refusal is handled like a failed
 * call. Replacing a file goes through a temporary beside it: create, write, sync, close, rename,
 * then sync the folder. That order matters, since the final name must not lead to bytes that are
 * not yet on disk.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace dusk::files {
namespace {

struct State {
    std::string assetsFolder = "./";
    std::string writableFolder = "./";
    OperationHook hook;
};

State& state() {
    static Immortal<State> instance;
    return *instance;
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool isOpen() const { return number_ >= 0; }
    int get() const { return number_; }
    // The number is cleared before the call, so the destructor cannot close it again after the
    // system has given it to another file.
    bool close() { return isOpen() && ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

bool allowed(Operation operation, const std::string& path) {
    if (!state().hook || state().hook(operation, path)) return true;
    // Callers log `strerror(errno)`, so a refusal needs an error code of its own.
    errno = EIO;
    return false;
}

// Made absolute at the time of the call, so a later change of working directory does not move it.
// Joining an empty name adds the closing slash, so that names can simply be appended.
std::string asFolder(const std::string& folder) {
    std::error_code ignored;
    return (std::filesystem::absolute(folder, ignored) / "").string();
}

// `write` may take only part of the bytes, so the rest is offered again; an interruption by a
// signal leads to another try, not to failure.
bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    if (!allowed(Operation::create, path)) return false;
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // The close is checked too, because some file systems report a failed write only then.
    return file.isOpen() && allowed(Operation::write, path) && writeAll(file, bytes) &&
           allowed(Operation::sync, path) && ::fsync(file.get()) == 0 && file.close();
}

/// Makes a rename or deletion last. It has already happened, so a failure here is only worth a log line.
void syncFolderOf(const std::string& path) {
    // The dot stands in for an empty parent: "save.dat" gives ".", which can be opened, where an
    // empty path cannot.
    const std::string folderPath = (std::filesystem::path(path).parent_path() / ".").string();
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (folder.isOpen() && allowed(Operation::syncFolder, path) && ::fsync(folder.get()) == 0) return;
    logError("Cannot sync the folder of {}: {}", path, std::strerror(errno));
}

}  // namespace

void setAssetsFolder(std::string folder) {
    state().assetsFolder = asFolder(folder);
}

void setWritableFolder(std::string folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) logError("Cannot create {}: {}", folder, error.message());
    state().writableFolder = asFolder(folder);
}

std::string assetPath(std::string_view name) {
    return name.starts_with('/') ? std::string(name) : state().assetsFolder + std::string(name);
}

std::string writablePath(std::string_view name) {
    return state().writableFolder + std::string(name);
}

bool exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isNameTaken(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> read(const std::string& path) {
    if (!allowed(Operation::read, path)) return std::nullopt;
    const Descriptor file(path, O_RDONLY);
    struct stat status {};
    // The check is made on the open descriptor, so it concerns the very file that is read. A
    // folder can be opened for reading too and is turned away here.
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        // Zero means that the file shrank after its size was taken, and a part is not passed off
        // as the whole. An empty file skips the loop and gives an empty string.
        if (count <= 0) return std::nullopt;
        filled += static_cast<std::size_t>(count);
    }
    return bytes;
}

bool writeSafely(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    if (!writeAndSync(temporary, bytes) || !allowed(Operation::rename, path) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Logged before the clean-up, because `unlink` may overwrite `errno`.
        logError("Cannot write {}: {}", path, std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool remove(const std::string& path) {
    if (!allowed(Operation::remove, path) || ::unlink(path.c_str()) != 0) return false;
    syncFolderOf(path);
    return true;
}

bool rename(const std::string& path, const std::string& newPath) {
    if (!allowed(Operation::rename, newPath) || std::rename(path.c_str(), newPath.c_str()) != 0) {
        logError("Cannot rename {}: {}", path, std::strerror(errno));
        return false;
    }
    syncFolderOf(newPath);
    return true;
}

void setOperationHook(OperationHook hook) {
    state().hook = std::move(hook);
}

}  // namespace dusk::files
