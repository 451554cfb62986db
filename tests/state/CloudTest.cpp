/*
 * Checks how a save from the cloud is read, judged and imported. An import has two steps:
 * receive() delivers the text, which merges the counters at once, and checkHaveStorageData() then
 * replaces the slot files and the store if the save is accepted. The tests look at the state
 * between and after these steps.
 */
#include "Game.h"
#include "framework/settings/JsonStorage.h"
#include "platform/Achieve.h"

namespace dusk {
namespace {

/// The local game has 9 saves and 10 gold in slots 0 and 2; the cloud's has only slot 2, with 55 gold.
struct Cloud : GameTest {
    // The cloud's slot is made by really saving 55 gold and keeping the file's text, before slot 2
    // is overwritten with 10 gold. The count is set after the saves, so it is 9 whatever they did
    // to it.
    Cloud() {
        saveWithGold(2, 55);
        remoteSlot = readPlain("zoGameData2.dat");
        saveWithGold(0, 10);
        saveWithGold(2, 10);
        store.setInteger("savecount", 9);
        Achieve::setCounter("wins", 1);
    }

    void saveWithGold(int slot, float gold) {
        play(slot);
        hero().setStat(Stat::gold, gold);
        saves.saveGameDataXML();
    }
    std::string remote(const std::string& count) const {
        return remoteSlot + "&|2{\"savecount\":" + count + "}&^|DCV{\"wins\":2}";
    }
    void receive(const std::string& text) { java.answer(FakeJava::Answer::cloudSave, text); }

    JsonStorage& store = *JsonStorage::getInstance();
    std::string remoteSlot;
};

TEST_F(Cloud, TheTextIsTheSlotFilesTheStoreAndTheCounters) {
    saves.saveGameDataXML();
    // Each slot's text is followed by its mark, so slots 0 and 2 give: file 0, &|0, file 2, &|2,
    // store, &^|DCV, counters.
    EXPECT_EQ(cloudText(), readPlain("zoGameData0.dat") + "&|0" + readPlain("zoGameData2.dat") + "&|2" +
                               store.getJsonString() + "&^|DCV" + Achieve::countersText());
}

TEST_F(Cloud, ASaveIsAcceptedUnlessItIsOlder) {
    // Against the local count of 9, only 5 is refused: an equal count passes, and so does 0,
    // although it is lower.
    const std::pair<int, bool> cases[] = {{5, false}, {9, true}, {12, true}, {0, true}};
    for (const auto& [count, accepted] : cases) {
        SCOPED_TRACE(count);
        saveWithGold(2, 10);
        store.setInteger("savecount", 9);
        Achieve::setCounter("wins", 1);
        java.messages.clear();

        receive(remote(std::to_string(count)));
        EXPECT_EQ(Achieve::counter("wins"), 2);
        EXPECT_EQ(hero().stat(Stat::gold), 10);
        EXPECT_TRUE(GameDataManager::checkHaveStorageData());
        EXPECT_FALSE(GameDataManager::checkHaveStorageData());

        EXPECT_EQ(hero().stat(Stat::gold), accepted ? 55 : 10);
        EXPECT_EQ(readPlain("zoGameData2.dat") == remoteSlot, accepted);
        EXPECT_EQ(JsonStorage().getInteger("savecount"), accepted ? count : 9);
        EXPECT_EQ(cloudTextsSent(), accepted ? 2 : 0);
        // The cloud text carries slot 2 alone, so slot 0 keeps its own gold.
        EXPECT_EQ(saves.getGameDictionaryIntValue("gold", 0), 10);
    }
}

TEST_F(Cloud, AMalformedSaveChangesNothing) {
    const Folder before = readFolder();
    const std::string sound = remote("12");

    for (const std::string& text :
         {remote("12,,"), remote("\"many\""), replaced(sound, "&|2", ""), remoteSlot + sound, sound.substr(500),
          replaced(sound, "<key>item<", "<key>mite<"), std::string("&^|DCV{}"), replaced(sound, "&^|DCV", "")}) {
        receive(text);
        EXPECT_FALSE(GameDataManager::checkHaveStorageData());
    }
    EXPECT_TRUE(readFolder() == before);
    EXPECT_EQ(Achieve::counter("wins"), 1);
}

TEST_F(Cloud, AMalformedTailLeavesTheCounters) {
    // The damage lies behind the counters' mark, so slot and store are still imported.
    receive(replaced(remote("12"), "{\"wins\"", "{wins"));
    GameDataManager::checkHaveStorageData();

    EXPECT_EQ(hero().stat(Stat::gold), 55);
    EXPECT_EQ(Achieve::counter("wins"), 1);
}

}  // namespace
}  // namespace dusk
