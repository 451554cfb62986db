/*
 * Checks that a game comes back from its slot file or the cloud as it was, and that bad or
 * unreadable files do no harm. Saving turns the live game into a dictionary, writes that to the
 * slot's file and sends a cloud text. Loading goes the other way in two steps: loadFileToDict
 * reads and checks the file, and loadDictToGame builds the live objects from the dictionary. Many
 * tests save a game, alter the file through writePlain, take both steps and inspect the live game.
 * Tests that need a restart use runApp, and a file hook stands in for a failing disk.
 */
#include "Game.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "data/skills/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "framework/settings/JsonStorage.h"
#include "framework/settings/WyStandardUserDefaults.h"
#include "platform/QuorvelManager.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"
#include "state/talents/TalentTree.h"

namespace dusk {
namespace {

using testing::HasSubstr;
using Saves = GameTest;

constexpr const char* slot0 = "zoGameData0.dat";

std::string saveRichGame(Game& game) {
    game.play(1);
    playRichGame();
    // Makes sure that the game really is rich, since a talent choice that silently failed would
    // weaken the tests that build on it.
    EXPECT_EQ(TalentTree::get().spentPoints(), 8);
    EXPECT_TRUE(game.saves.saveGameDataXML());
    return describeGame();
}

TEST(RichGame, SurvivesARestart) {
    const std::string saved = runApp(saveRichGame);
    const std::string file = readPlain("zoGameData1.dat");

    // Another seed makes a value that is rolled anew on loading, instead of read, show up as a
    // difference.
    random::seed(99);
    const std::string loaded = runApp([](Game& game) {
        // No slot is chosen here: the new run must remember by itself that slot 1 was played.
        game.saves.loadDictToGame();
        game.saves.saveGameDataXML();
        return describeGame();
    });
    EXPECT_EQ(loaded, saved);
    // Saving a loaded game again must give the same text to the last character.
    EXPECT_EQ(readPlain("zoGameData1.dat"), file);
}

TEST(RichGame, SurvivesTheCloudToAnEmptyInstall) {
    const std::string saved = runApp(saveRichGame);
    const std::string cloudText = runApp([](Game& game) {
        QuorvelManager::getInstance()->SaveStorage();
        return game.cloudText();
    });

    // With an empty folder, whatever the last run shows can only have come through the cloud text.
    setFolder({});
    random::seed(99);
    // One run receives the cloud save and ends, so the next has to find it in the folder. The
    // comma makes the lambda return an empty text.
    runApp([&](Game& game) { return game.java.answer(FakeJava::Answer::cloudSave, cloudText), ""; });
    const std::string loaded = runApp([&](Game& game) {
        // Starting up already sends a cloud text, and it must equal the one that was received.
        EXPECT_EQ(game.cloudText(), cloudText);
        game.play(1);
        return describeGame();
    });
    EXPECT_EQ(loaded, saved);
}

TEST_F(Saves, NothingCarriesOverToANewGameOrAnotherSlot) {
    const auto startNewGame = [&](int slot) {
        // The same seed before each new game gives the same rolls, so slots 0 and 2 can be
        // compared word for word.
        random::seed(5);
        play(slot);
        World::get()->resetHero();
        return describeGame();
    };
    const std::string newGame = startNewGame(0);
    saves.saveGameDataXML();
    const std::string plainGame = describeGame();
    const std::string richGame = saveRichGame(*this);

    play(0);
    EXPECT_EQ(describeGame(), plainGame);
    play(1);
    EXPECT_EQ(describeGame(), richGame);
    // By now a plain and a rich game have been live in this process. A new game in slot 2 must
    // show no trace of either.
    EXPECT_EQ(startNewGame(2), newGame);
    EXPECT_EQ(World::get()->objects.size(), 1u);
}

TEST_F(Saves, ReloadingASlotKeepsTheHeroObjectAndAStageThatItDoesNotName) {
    // Saved before the tutorial stage and the gold, so the dictionary knows neither. Loading takes
    // the gold back to 0 but leaves the stage alone.
    saves.saveGameDataXML();
    World::get()->setTutorialWorld();
    const Link<GameObject> sameHero = World::get()->hero;
    hero().calcGold(50);

    saves.loadDictToGame();
    // Compares addresses: loading refills the existing hero instead of replacing him.
    EXPECT_EQ(&hero(), sameHero);
    EXPECT_EQ(hero().stat(Stat::gold), 0);
    EXPECT_NE(World::get()->selectedStage, nullptr);
}

TEST_F(Saves, TheFileListsItsKeysInOrder) {
    // No game has been made in the slot yet, so there is nothing to write, nothing is sent and the
    // save counter does not move.
    EXPECT_FALSE(saves.saveDictToFile());
    EXPECT_EQ(cloudTextsSent(), 0);
    playRichGame(1);
    saves.saveGameDataXML();

    const PlistDict slot = parsePlist(readPlain(slot0)).value();
    const auto keys = [](const PlistDict& entries) {
        std::string text;
        for (const auto& [key, value] : entries) text += key + " ";
        return text;
    };
    // Shows the keys of a list's first entry; at() throws if the list is empty, so the rich game
    // must fill each list that is asked for.
    const auto first = [&](const char* list) { return keys(slot[list].asArray().at(0).asDict()); };
    // The order of the keys is part of the format, so a new key or a changed order has to be
    // entered here too.
    EXPECT_EQ(keys(slot),
              "bMade level exp gold cash costume item skill nowEquippedHireMax hiredMan talent stage dungeonStage "
              "defenceStage dungeonContinueIdx mostHighDunStage dungeonContinueStageIdx selectedStageType "
              "selectedStageNum defenceStageIdx mostHighDefStage expd rewardTime lastPlayDate lastPlayTime ");
    EXPECT_EQ(first("costume"), "aniName bPurchased bEquipped beforeEffectCount cosEffect ");
    EXPECT_EQ(first("item"), "itemId reqLev enchantStr inventoryIdx itemState enchant stat ");
    EXPECT_EQ(first("skill"), "skillId equippedIdx bUnlocked skillRank ");
    EXPECT_EQ(first("hiredMan"),
              "hiredManId bPurchased bUnlocked reforgeArray beforeSkillCount equippedIdx isLeaveExpd level exp ");
    EXPECT_EQ(first("expd"), "expdType finishTime process synergyExpdArray hireMan ");
    EXPECT_THAT(readPlain(slot0), HasSubstr("<string>-9999.000000</string>"));
    EXPECT_EQ(JsonStorage::getInstance()->getInteger("savecount"), 1);
    EXPECT_EQ(cloudTextsSent(), 1);
}

TEST_F(Saves, MarkupInAValueSurvivesTheFileAndTheCloudText) {
    // The name holds tag signs and also the two characters that separate the parts of a cloud
    // text. Written as markup, the ampersand becomes an entity, so the separator cannot appear
    // inside the slot's part.
    hero().costumes[0].name = "<a>&|1";
    saves.saveGameDataXML();
    const PlistDict saved = saves.getGameDictionary();

    // Reads the file back, so the comparison covers both writing and parsing.
    saves.loadFileToDict();
    EXPECT_TRUE(saves.getGameDictionary() == saved);
    EXPECT_TRUE(saves.loadGameDataStorage(saves.saveGameDataStorage()));
}

/// Sets a key in every entry of one of the slot's lists.
void setInEach(PlistDict& slot, const char* list, const char* key, const PlistValue& value) {
    PlistArray entries;
    for (const PlistValue& old : slot[list].asArray()) {
        // Works on a copy of the entry, which is why a new list is built and set at the end.
        PlistDict entry = old.asDict();
        entry.set(key, value);
        entries.push_back(entry);
    }
    slot.set(list, entries);
}

TEST_F(Saves, NumbersFromASaveAreBroughtIntoRange) {
    playRichGame(3);
    saves.saveGameDataXML();
    PlistDict slot = saves.getGameDictionary();
    // The upper limits: level 900 becomes 60, a party of 70 becomes 6, and stage index 5000
    // becomes 239.
    slot.set("level", "900");
    slot.set("nowEquippedHireMax", "70");
    slot.set("dungeonContinueStageIdx", "5000");
    // Each item now claims cell 7. The first keeps it and the others move to free cells from 0 on,
    // which is why cells 7, 0 and 1 are checked below.
    setInEach(slot, "item", "inventoryIdx", "7");
    setInEach(slot, "item", "reqLev", "-4");
    setInEach(slot, "skill", "skillRank", "12");
    // There is no slot 40, so the spell stays owned but is not equipped. Its rank 12 falls to 3.
    setInEach(slot, "skill", "equippedIdx", "40");
    // Of the two names only nun is known, so one companion remains. The monk is no longer in the
    // list and must not count as away.
    setInEach(slot, "expd", "hireMan", PlistArray{"nobody", "nun"});
    writePlain(slot0, writePlist(slot));

    // Both steps are needed, in this order. Without the first, the live game would be built from
    // the dictionary of the last save, not from the altered file.
    saves.loadFileToDict();
    saves.loadDictToGame();

    EXPECT_EQ(hero().level(), 60);
    EXPECT_EQ(HiredManManager::get().partySize(), 6);
    EXPECT_EQ(World::get()->dungeonFloor, 239);
    for (const int cell : {7, 0, 1}) EXPECT_EQ(hero().inventory.itemAt(cell)->level, 5);
    EXPECT_EQ(HeroSkill::heroSkillList.front().level, 3);
    EXPECT_THAT(hero().spellSlots, testing::Each(nullptr));
    EXPECT_EQ(ExpdManager::get().areas()[0].companions.size(), 1u);
    EXPECT_FALSE(HiredManManager::get().getCpHiredManByUniqueId("monk")->onExpedition);
}

TEST_F(Saves, NumbersBelowTheirRangeAreRaisedAndAnUnknownCostumeIsTheFirst) {
    playRichGame(3);
    saves.saveGameDataXML();
    PlistDict slot = saves.getGameDictionary();
    // The lower limits: level 0 becomes 1, gold -5 becomes 0, a party of 2 becomes 4 and rank 0
    // becomes 1.
    slot.set("level", "0");
    slot.set("gold", "-5");
    slot.set("nowEquippedHireMax", "2");
    setInEach(slot, "skill", "skillRank", "0");
    setInEach(slot, "costume", "aniName", "warlock_Z");
    writePlain(slot0, writePlist(slot));

    saves.loadFileToDict();
    saves.loadDictToGame();

    EXPECT_EQ(hero().level(), 1);
    EXPECT_EQ(hero().stat(Stat::gold), 0);
    EXPECT_EQ(HiredManManager::get().partySize(), 4);
    EXPECT_EQ(HeroSkill::heroSkillList.front().level, 1);
    EXPECT_EQ(hero().getEquippedCostumeIdx(), 0);
}

TEST_F(Saves, WhatTheTablesDoNotKnowIsLoggedAndSkipped) {
    playRichGame(3);
    saves.saveGameDataXML();
    const std::string game = describeGame();

    PlistDict slot = saves.getGameDictionary();
    const auto addStranger = [&](const char* list, const char* key, const char* id) {
        PlistArray entries = slot[list].asArray();
        // The stranger is a full copy of the first entry under an unknown id, and it goes in
        // front. Skipping it must neither end the loading nor shift the entries behind it.
        PlistDict stranger = entries.front().asDict();
        stranger.set(key, id);
        entries.insert(entries.begin(), stranger);
        slot.set(list, entries);
    };
    addStranger("item", "itemId", "nothing");
    addStranger("skill", "skillId", "noSpell");
    addStranger("talent", "talentId", "noTalent");
    addStranger("hiredMan", "hiredManId", "nobody");
    writePlain(slot0, writePlist(slot));

    const LogCapture log;
    saves.loadFileToDict();
    saves.loadDictToGame();
    // Four strangers give three lines, because an unknown companion is skipped silently. The lines
    // follow the order of loading, item, talent, skill, although the file lists skills before
    // talents.
    EXPECT_THAT(log.lines(), testing::ElementsAre("없는 아이템을 로드하려고 한다.nothing", "Not Found Talent Item",
                                                  "스킬이펙트 히어로 스킬 데이터 입력오류"));
    EXPECT_EQ(describeGame(), game);
}

TEST_F(Saves, ItemsWithoutACellTakeTheFreeOnesWhileThereAreAny) {
    playRichGame();
    saves.saveGameDataXML();
    const std::size_t owned = hero().inventory.items().size();
    ASSERT_EQ(hero().inventory.bagCount(), Inventory::cellCount);

    PlistArray items;
    for (const PlistValue& entry : saves.getGameDictionary()["item"].asArray()) {
        // Leaving out the item of cell 5 opens a single gap in an otherwise full bag.
        if (entry.asDict()["inventoryIdx"].asInt() != 5) items.push_back(entry);
    }
    PlistDict homeless = items.back().asDict();
    homeless.set("inventoryIdx", "-1");
    // Two items without a cell compete for that gap. One entry fewer and two more make owned + 1.
    items.insert(items.end(), 2, homeless);
    PlistDict slot = saves.getGameDictionary();
    slot.set("item", items);
    writePlain(slot0, writePlist(slot));

    saves.loadFileToDict();
    saves.loadDictToGame();
    ASSERT_EQ(hero().inventory.items().size(), owned + 1);
    // The first of the two gets cell 5. The second stays in the inventory with position -1 and is
    // not thrown away.
    EXPECT_EQ(hero().inventory.itemAt(5), hero().inventory.items().end()[-2]);
    EXPECT_EQ(hero().inventory.items().back()->position, -1);

    // The item without a cell must also survive another save, or it would be lost one restart
    // later.
    saves.saveGameDataXML();
    saves.loadFileToDict();
    EXPECT_EQ(saves.getGameDictionary()["item"].asArray().size(), owned + 1);
}

TEST_F(Saves, ADamagedSlotPlaysAsANewGameAndIsKeptAside) {
    playRichGame(1);
    saves.saveGameDataXML();
    const std::string sound = readPlain(slot0);

    // Three kinds of damage: a text cut off after 999 characters, a required key under another
    // name, and a list entry of the wrong type. The last two are still well-formed, so parsing
    // alone does not catch them.
    const std::string damagedFiles[] = {sound.substr(0, 999), replaced(sound, "<key>talent<", "<key>talons<"),
                                        replaced(sound, "<array>", "<array><string>x</string>")};
    const std::string keptCopies[] = {"zoGameData0.dat.damaged", "zoGameData0.dat.damaged2",
                                      "zoGameData0.dat.damaged3"};
    for (int i = 0; i < 3; ++i) {
        writePlain(slot0, damagedFiles[i]);
        saves.loadFileToDict();
        EXPECT_FALSE(saves.isMade());
        // A rejected slot must not travel to the cloud. The text then starts with JSON instead of
        // the slot's markup.
        EXPECT_THAT(saves.saveGameDataStorage(), testing::StartsWith("{"));

        saves.loadDictToGame();
        // This save writes a new game to the slot's own name, so the damaged text must by then lie
        // under its kept name. Each round takes the next name.
        saves.saveGameDataXML();
        EXPECT_EQ(hero().level(), 1);
        EXPECT_EQ(readPlain(keptCopies[i]), damagedFiles[i]);
    }
    // A later rejection replaces no earlier copy.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(readPlain(keptCopies[i]), damagedFiles[i]) << keptCopies[i];
}

TEST_F(Saves, ANameForADamagedCopyThatAnyEntryHoldsIsTaken) {
    namespace fs = std::filesystem;
    playRichGame(1);
    saves.saveGameDataXML();
    const std::string damaged = readPlain(slot0).substr(0, 999);
    const fs::path taken = files::writablePath("zoGameData0.dat.damaged");

    // Each entry holds the name without being a plain file. On such names a plain write could
    // fail, follow a link elsewhere or, on a pipe, wait for a reader.
    const struct {
        const char* entry;
        std::function<void()> make;
        fs::file_type kind;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(taken); }, fs::file_type::directory},
        {"a link that leads nowhere", [&] { fs::create_symlink("nowhere", taken); }, fs::file_type::symlink},
        {"a link to a folder", [&] { fs::create_directory_symlink(".", taken); }, fs::file_type::symlink},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(taken.c_str(), 0600), 0); }, fs::file_type::fifo},
    };
    for (const auto& [entry, make, kind] : cases) {
        make();
        writePlain(slot0, damaged);
        saves.loadFileToDict();
        saves.loadDictToGame();
        // Not only the first save: every one after it.
        EXPECT_TRUE(saves.saveGameDataXML()) << entry;
        EXPECT_TRUE(saves.saveGameDataXML()) << entry;
        // symlink_status looks at the entry itself and not at where a link leads, so it shows that
        // the entry was left as it was.
        EXPECT_EQ(fs::symlink_status(taken).type(), kind) << entry;
        EXPECT_EQ(readPlain("zoGameData0.dat.damaged2"), damaged) << entry;
        // Frees both names again, so that the next case starts from the same state.
        fs::remove_all(taken);
        fs::remove(files::writablePath("zoGameData0.dat.damaged2"));
    }
}

TEST_F(Saves, ASlotThatCannotBeReadIsNotOverwritten) {
    playRichGame(1);
    saves.saveGameDataXML();
    const std::string sound = readPlain(slot0);

    // Reading a slot needs nothing but the read.
    files::setOperationHook([](auto operation, auto&) { return operation == files::Operation::read; });
    saves.loadFileToDict();
    EXPECT_TRUE(saves.isMade());

    // Now reading fails, and so does anything done to the name of the first kept copy. The old
    // file can be neither loaded nor set aside, so the save must refuse instead of replacing it.
    files::setOperationHook([](auto operation, const std::string& path) {
        return operation != files::Operation::read && !path.ends_with(".damaged");
    });
    saves.loadFileToDict();
    saves.loadDictToGame();
    EXPECT_FALSE(saves.saveGameDataXML());

    files::setOperationHook({});
    EXPECT_EQ(readPlain(slot0), sound);
    // With the disk working again, the same running game can save. The sound file is set aside
    // first, although its content was not read when the slot was loaded.
    EXPECT_TRUE(saves.saveGameDataXML());
    EXPECT_EQ(readPlain("zoGameData0.dat.damaged"), sound);

    // When the next read fails too, the game saved since then is set aside beside the first copy.
    const std::string since = readPlain(slot0);
    files::setOperationHook([](auto operation, auto&) { return operation != files::Operation::read; });
    saves.loadFileToDict();
    files::setOperationHook({});
    saves.loadDictToGame();
    EXPECT_TRUE(saves.saveGameDataXML());
    EXPECT_EQ(readPlain("zoGameData0.dat.damaged"), sound);
    EXPECT_EQ(readPlain("zoGameData0.dat.damaged2"), since);
}

TEST_F(Saves, CountersThatCannotBeReadAreOverwrittenOnlyByTheClouds) {
    Achieve::setCounter("wins", 7);
    Achieve::SaveAchieveJson();
    const auto sound = readFile("achieve");

    // Reading fails only while the counters are loaded. Their true values are then unknown, and
    // saving wins as 1 would wipe out the 7 in the file.
    files::setOperationHook([](auto operation, auto&) { return operation != files::Operation::read; });
    Achieve::LoadAchieveJson();
    files::setOperationHook({});
    Achieve::setCounter("wins", 1);
    Achieve::SaveAchieveJson();
    EXPECT_EQ(readFile("achieve"), sound);

    // The counters from the cloud are a full replacement, so they may be written over the unread
    // file. The part before the separator is an empty JSON object.
    java.answer(FakeJava::Answer::cloudSave, R"({}&^|DCV{"wins":9})");
    EXPECT_THAT(*readFile("achieve"), HasSubstr("9"));
}

TEST_F(Saves, AFailedWriteSendsNothingAndIsMadeUpForByTheNextSave) {
    hero().calcGold(77);
    files::setOperationHook([](auto operation, auto&) { return operation != files::Operation::write; });
    EXPECT_FALSE(saves.saveGameDataXML());
    // The cloud must not get ahead of a file that could not be written.
    EXPECT_EQ(cloudTextsSent(), 0);

    files::setOperationHook({});
    // Slot 0 is no longer being played when the next save comes, yet its 77 gold must still reach
    // its file.
    play(1);
    saves.saveGameDataXML();
    EXPECT_EQ(parsePlist(readPlain(slot0)).value()["gold"].asInt(), 77);
}

TEST_F(Saves, DeletingASlotForgetsOnlyItsOwn) {
    EXPECT_EQ(java.preferences["VolumeBGM"].asFloat(), 1);
    for (const int slot : {1, 2}) {
        play(slot);
        saves.saveGameDataXML();
        // The setting is kept per slot: the key is stored with the played slot's prefix, as the
        // checks on gameData1_ and gameData2_ below show.
        WyStandardUserDefaults::setBoolForKey("firstExpd", true);
    }
    // Counters belong to a slot by the number and underscore in front. 1id lacks the underscore,
    // so deleting slot 1 must leave it.
    for (const char* counter : {"1_id", "2_id", "1id"}) Achieve::setCounter(counter, 4);

    saves.deleteDictAndFile(1);
    // Deleting takes two calls: the first removes the slot's dictionary and file, this one its
    // settings and counters.
    saves.deleteSystem(1);
    saves.deleteSystem(3);
    const LogCapture log;
    // Slot 0 was not saved in this test and so has no file; the deletion fails with a log line and
    // does no more.
    saves.deleteDictAndFile(0);
    saves.deleteDictAndFile(3);
    EXPECT_EQ(log.count("zoGameData0.dat파일삭제 실패"), 1);
    EXPECT_EQ(log.count("zoGameData1.dat파일삭제 실패"), 1);

    EXPECT_FALSE(saves.isMade(1) || readFile("zoGameData1.dat"));
    EXPECT_TRUE(saves.isMade(2) && readFile("zoGameData2.dat"));
    EXPECT_EQ(saves.getSlotIdx(), 1);
    // Deleting slots does not touch the stored choice, which still names slot 2, the last one
    // played.
    EXPECT_EQ(java.preferences["slotIndex"].asInt(), 2);
    EXPECT_FALSE(java.preferences["gameData1_firstExpd"].asBool());
    EXPECT_TRUE(java.preferences["gameData2_firstExpd"].asBool());
    EXPECT_THAT(*readFile("achieve"), AllOf(Not(HasSubstr("1_id")), HasSubstr("2_id"), HasSubstr("1id")));
}

}  // namespace
}  // namespace dusk
