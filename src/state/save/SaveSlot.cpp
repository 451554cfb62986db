/*
 * Keeps a slot's dictionary, its file and the plain text of that file in step. load fills
 * dictionary and text from the file, setDictionary changes only the dictionary and marks a game as
 * unsaved, and write brings file and text up to date. When load rejects a file it sets
 * fileRejected_, and write leaves the path alone until that file has been moved aside.
 */
#include "state/save/SaveSlot.h"

#include "data/Cipher.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "state/save/GameDataManager.h"
#include "state/save/SlotFormat.h"
#include "state/save/SlotKeys.h"

namespace dusk {

std::optional<PlistDict> SaveSlot::parse(std::string_view text) {
    std::optional<PlistDict> game = parsePlist(text);
    if (game && !slotFormat::isLoadable(*game)) game.reset();
    return game;
}

void SaveSlot::setDictionary(PlistDict dictionary) {
    dictionary_ = std::move(dictionary);
    // write refuses a dictionary that holds no game, so marking one as unsaved would make
    // writeUnsavedSlots fail every time.
    unsaved_ = isMade();
}

bool SaveSlot::isMade() const {
    return dictionary_[slotKey::made].asBool();
}

void SaveSlot::load() {
    dictionary_.clear();
    fileText_.clear();
    unsaved_ = fileRejected_ = false;
    if (!files::exists(path())) return;

    std::optional<std::string> text = files::read(path());
    if (text) decryptXXTEA(*text);
    if (auto game = text ? parse(*text) : std::nullopt) {
        dictionary_ = std::move(*game);
        fileText_ = std::move(*text);
        return;
    }

    logError("Cannot load {}; the slot starts empty", path());
    fileRejected_ = true;
    // A file that could not be read may be sound, so it stays for the next start unless the slot is saved before then.
    if (text) setRejectedFileAside();
}

bool SaveSlot::write() {
    if (!isMade()) return false;

    std::string text = writePlist(dictionary_);
    std::string bytes = text;
    encryptXXTEA(bytes);
    unsaved_ = !setRejectedFileAside() || !files::writeSafely(path(), bytes);
    // The text changes only after the file has, so that the cloud text built from it never runs
    // ahead of the disk.
    if (!unsaved_) fileText_ = std::move(text);
    return !unsaved_;
}

void SaveSlot::erase() {
    setDictionary({});
    fileText_.clear();
    if (!files::remove(path())) logError("{}파일삭제 실패", path());
    fileRejected_ = fileRejected_ && files::exists(path());
}

std::string SaveSlot::path() const {
    std::string path = fmt::format("zoGameData{}.dat", index_);
    GameDataManager::getWritableFileFullpath(path);
    return path;
}

bool SaveSlot::setRejectedFileAside() {
    // A file that has vanished in the meantime is no longer in the way, while a failed rename
    // keeps the flag for the next write.
    if (fileRejected_) fileRejected_ = files::exists(path()) && !files::rename(path(), freeAsideName());
    return !fileRejected_;
}

// With .damaged and .damaged2 both taken, the loop tests each in turn and ends with .damaged3.
std::string SaveSlot::freeAsideName() const {
    const std::string first = path() + ".damaged";
    std::string name = first;
    // Whatever holds a name keeps it: a rename would fail on a folder, and replace any other entry.
    for (int copy = 2; files::isNameTaken(name); ++copy) name = first + std::to_string(copy);
    return name;
}

}  // namespace dusk
