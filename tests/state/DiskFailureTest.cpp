// Fails each file operation of a save, an import and a credit in turn, and kills the application at each.

#include <unistd.h>

#include "Game.h"
#include "engine/files/Files.h"

namespace dusk {
namespace {

using Action = std::function<void(Game&)>;
enum class Mishap { none, failure, kill };

/// Two slots with 100 gold each, of which slot 0 is current.
std::string saveTwoSlots(Game& game) {
    for (const int slot : {1, 0}) {
        game.play(slot);
        playRichGame(2);
        game.hero().setStat(Stat::gold, 100);
        game.saves.saveGameDataXML();
    }
    return game.cloudText();
}

/// Runs the action in the hub, with a mishap at its file operation number `n`. Answers how many there were.
std::string runWithMishap(const Action& action, Mishap mishap, int n) {
    return runApp([&](Game& game) {
        const LogCapture quiet;
        game.saves.loadDictToGame();
        game.inHub = true;

        int operations = 0;
        files::setOperationHook([&](files::Operation, const std::string&) {
            if (++operations != n) return true;
            if (mishap == Mishap::kill) _exit(0);
            return false;
        });
        action(game);
        return std::to_string(operations);
    });
}

std::optional<std::string> fileIn(const Folder& folder, const std::string& name) {
    return folder.contains(name) ? std::optional(folder.at(name)) : std::nullopt;
}

/// After every mishap, each file is as before or after an undisturbed run, and `check` passes on the next start.
void tryEveryMishap(const Action& action, const Action& check) {
    const Folder before = readFolder();
    const int operations = std::stoi(runWithMishap(action, Mishap::none, 0));
    const Folder after = readFolder();
    ASSERT_GE(operations, 5);

    for (int n = 1; n <= operations; ++n) {
        for (const Mishap mishap : {Mishap::failure, Mishap::kill}) {
            SCOPED_TRACE(fmt::format("{} at operation {}", mishap == Mishap::kill ? "killed" : "failed", n));
            setFolder(before);
            runWithMishap(action, mishap, n);

            for (const char* name : {"zoGameData0.dat", "zoGameData1.dat", "DefJsonData", "Restore", "achieve"}) {
                EXPECT_TRUE(readFile(name) == fileIn(before, name) || readFile(name) == fileIn(after, name)) << name;
            }
            runApp([&](Game& game) {
                for (const int slot : {1, 0}) {
                    game.play(slot);
                    EXPECT_EQ(game.hero().inventory.items().size(), 5u);
                }
                check(game);
                return "";
            });
            if (testing::Test::HasFailure()) return;
        }
    }
}

int savedGold(Game& game, int slot) {
    return game.saves.getGameDictionaryIntValue("gold", slot);
}

TEST(DiskFailure, DuringASave) {
    runApp(saveTwoSlots);
    tryEveryMishap(
        [](Game& game) {
            game.hero().calcGold(100);
            const bool saved = game.saves.saveGameDataXML();
            EXPECT_EQ(game.cloudTextsSent(), saved ? 1 : 0);
            if (saved) {
                EXPECT_THAT(game.cloudText(), testing::AllOf(testing::HasSubstr("&|0"), testing::HasSubstr("&|1")));
            }
        },
        [](Game& game) { EXPECT_THAT(savedGold(game, 0), testing::AnyOf(100, 200)); });
}

TEST(DiskFailure, DuringACloudImport) {
    std::string remote = runApp(saveTwoSlots);
    const std::string gold = "<key>gold</key>\n\t<string>";
    for (int slot = 0; slot < 2; ++slot) remote = replaced(remote, gold + "100", gold + "200");
    remote = replaced(remote, "\"savecount\" : 2", "\"savecount\" : 8");

    tryEveryMishap(
        [&](Game& game) {
            game.java.answer(FakeJava::Answer::cloudSave, remote);
            GameDataManager::checkHaveStorageData();
            for (const auto& sent : game.java.sent(FakeJava::Type::storeCloudSave))
                EXPECT_TRUE(sent.texts[0] == remote);
        },
        [](Game& game) {
            // Once the save is parked, the next start finishes what was interrupted.
            const bool imported = readFile("DefJsonData")->find("\"savecount\" : 8") != std::string::npos;
            EXPECT_EQ(savedGold(game, 0), imported ? 200 : 100);
            EXPECT_EQ(savedGold(game, 1), imported ? 200 : 100);
            EXPECT_FALSE(readFile("tempSave"));
        });
}

TEST(DiskFailure, DuringAPurchaseCredit) {
    for (const int payer : {0, 1}) {
        setFolder({});
        runApp([&](Game& game) {
            saveTwoSlots(game);
            game.saves.selectSlot(payer);
            game.saves.pushCashData(0);
            game.saves.selectSlot(0);
            return "";
        });

        const Action credit = [](Game& game) { game.java.answer(FakeJava::Answer::purchased, 0, "order"); };
        tryEveryMishap(credit, [&](Game& game) {
            const auto cash = [&](int slot) { return game.saves.getGameDictionaryIntValue("cash", slot); };
            // The cash is on disk, or else the ledger still knows where it belongs when the store answers again.
            if (cash(payer) == 678) credit(game);
            EXPECT_EQ(cash(payer), 978);
            EXPECT_EQ(cash(1 - payer), 678);
        });
    }
}

}  // namespace
}  // namespace dusk
