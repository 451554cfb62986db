#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "state/items/ExItemManager.h"
#include "state/save/GameDataManager.h"
#include "support/FakeJava.h"
#include "support/LogCapture.h"
#include "support/RichGame.h"
#include "world/World.h"

namespace dusk {

/// The rules on the rich tables, started as the application starts them.
struct Game {
    Game();

    GameObject& hero() const { return *World::get()->hero; }
    ExItem* gain(const char* item, int levelBonus = 0) const;
    /// Chooses a slot and loads it, as the save-slot scene does.
    void play(int slot);
    /// The last cloud text that was sent.
    std::string cloudText() const;
    int cloudTextsSent() const { return java.count(FakeJava::Type::storeCloudSave); }

    FakeJava java;
    bool inHub = false;
    GameDataManager& saves;
};

struct GameTest : testing::Test, Game {};

/// Everything about the live game that a player could notice, a line for each thing. It is read from the live
/// objects, so that it also shows what the save format forgets.
std::string describeGame();

/// One run of the application, in a process of its own that shares the writable folder. Answers what `run` answers.
/// The test itself must not have started a game.
std::string runApp(const std::function<std::string(Game&)>& run);

// The files of the writable folder.
using Folder = std::map<std::string, std::string>;
Folder readFolder();
void setFolder(const Folder& folder);
std::optional<std::string> readFile(const std::string& name);
/// These two decipher and encipher.
std::string readPlain(const std::string& name);
void writePlain(const std::string& name, std::string text);

/// The text with the first `from` replaced, which must be there.
std::string replaced(std::string text, std::string_view from, std::string_view to);

}  // namespace dusk
