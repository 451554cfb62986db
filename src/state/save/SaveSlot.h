#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/files/Plist.h"

namespace dusk {

/// One save slot: a dictionary in memory, and its file, which is that dictionary as an enciphered property list.
///
/// A file that holds no loadable game reads as an empty slot, but is never overwritten: it is first moved aside, with
/// ".damaged" appended to its name, or ".damaged2", ".damaged3" and so on when that name is taken by anything (a file,
/// a folder, a link). A copy that was set aside is never replaced.
class SaveSlot {
public:
    explicit SaveSlot(int index) : index_(index) {}

    /// The game in a slot's plain text; nothing when the text does not parse or is not built like a saved game.
    static std::optional<PlistDict> parse(std::string_view text);

    const PlistDict& dictionary() const { return dictionary_; }
    void setDictionary(PlistDict dictionary);
    bool isMade() const;
    /// Whether it holds a game that its file does not.
    bool isUnsaved() const { return unsaved_; }

    void load();
    /// False when it holds no game, or the old file is still in place.
    bool write();
    void erase();

    /// The plain text of the file, as last read or written; empty when there is none or it holds no game.
    const std::string& fileText() const { return fileText_; }

private:
    std::string path() const;
    /// False when a file that could not be loaded is still in the way.
    bool setRejectedFileAside();
    /// The first name for a rejected file that no earlier copy holds.
    std::string freeAsideName() const;

    int index_;
    PlistDict dictionary_;
    std::string fileText_;
    bool unsaved_ = false;
    bool fileRejected_ = false;
};

}  // namespace dusk
