// Damages slot files, ledgers and cloud texts at random. Most of its worth is under the sanitizers.

#include "Game.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "framework/settings/JsonStorage.h"
#include "state/companions/HiredManManager.h"

namespace dusk {
namespace {

// Mixes values that are wrong in themselves with ones that are valid elsewhere: the ends of int
// and numbers beyond them, the last cell 89 and the first outside 90, names of items, spells and
// companions, and pieces of markup and JSON.
constexpr const char* hostileValues[] = {
    "",      "0",        "1",         "-1",    "2",          "6",           "7",
    "89",    "90",       "999",       "-9999", "2147483647", "-2147483648", "99999999999999999999",
    "1e38",  "-1e6",     "nan",       "inf",   "max",        "none",        "state",
    "level", "life",     "team",      "x",     "cap",        "setHood",     "squire",
    "spark", "getFrost", "warlock_D", "%s%n",  "&amp;",      "[]",          "{}",
    "null",  "\"\"",     "1.5"};

/// Where a value lies that follows `opening`, from a random place on; empty when there is none.
std::pair<std::size_t, std::size_t> findValue(const std::string& text, std::size_t from, std::string_view opening) {
    const std::size_t found = text.find(opening, from);
    // Length 0 tells the caller to swap nothing. An empty value gives the same answer and is also
    // left alone.
    if (found == text.npos) return {from, 0};

    const std::size_t start = found + opening.size();
    // A value ends at a tag, a comma or a line end; with none of these the search gives npos and
    // min takes the end of the text. In a string tag around 12 at the start of the text, start is
    // 8, the next tag begins at 10 and the length is 2.
    return {start, std::min(text.find_first_of("<,\n", start), text.size()) - start};
}

/// Mostly swaps values, which leaves the text readable and so reaches the furthest; sometimes breaks its structure.
std::string mutate(std::string text, std::string_view valueOpening) {
    // Reads the length at each call, because the swaps change it.
    const auto anywhere = [&] { return static_cast<std::size_t>(random::below(std::ssize(text))); };

    // The number of swaps grows with the text: 1 or 2 below 500 characters, 1 to 12 at 5000.
    for (int swaps = 1 + random::below(std::ssize(text) / 500 + 2); swaps > 0; --swaps) {
        const auto [start, length] = findValue(text, anywhere(), valueOpening);
        if (length > 0) text.replace(start, length, hostileValues[random::below(std::ssize(hostileValues))]);
    }
    // Six times in ten the structure stays whole. The others cut the text short, erase up to 299
    // characters, overwrite one with a code from 1 to 127, or repeat up to 400 elsewhere.
    switch (random::below(10)) {
        case 0: return text.substr(0, anywhere());
        case 1: return text.erase(anywhere(), random::below(300));
        case 2: return text.replace(anywhere(), 1, 1, static_cast<char>(1 + random::below(127)));
        case 3: return text.insert(anywhere(), text.substr(anywhere(), 400));
        default: return text;
    }
}

/// Slot 0 gets the damage; slot 1 must never notice.
struct Mutations : GameTest {
    Mutations() {
        // Slot 0 comes last so that it is the one being played when the tests begin.
        for (const int slot : {1, 0}) {
            play(slot);
            playRichGame(4);
            saves.saveGameDataXML();
            if (slot == 1) otherGame = describeGame();
        }
        slotText = readPlain("zoGameData0.dat");
        otherFile = readPlain("zoGameData1.dat");
    }

    void expectSoundGame() {
        EXPECT_TRUE(hero().isAlive() && hero().level() >= 1);
        for (const ExItem* item : hero().inventory.items()) {
            // The two conditions must differ: an item is either worn or lies in the cell that it
            // names, not both and not neither.
            EXPECT_NE(hero().inventory.wears(item), hero().inventory.itemAt(item->position) == item);
        }
        for (const HeroSkill* spell : hero().spellSlots) {
            // Slot and spell must point at each other, which also rules out one spell in two
            // slots. An index outside the slots makes at() throw, and the test fails.
            EXPECT_TRUE(!spell || (hero().spellSlots.at(spell->equippedSlot) == spell && spell->level >= 1 &&
                                   spell->level <= std::ssize(spell->skill->ranks)));
        }
        for (const CpHiredMan* member : HiredManManager::get().party()) {
            EXPECT_TRUE(!member || HiredManManager::get().party().at(member->slot) == member);
        }
    }

    void expectOtherSlotUnharmed() {
        // The file is compared before slot 1 is loaded. A failed ASSERT returns early and leaves
        // slot 1 in play, but the callers' loops then stop at HasFailure().
        ASSERT_TRUE(readPlain("zoGameData1.dat") == otherFile);
        play(1);
        ASSERT_EQ(describeGame(), otherGame);
        play(0);
    }

    LogCapture quiet;
    std::string slotText, otherFile, otherGame;
};

TEST_F(Mutations, OfASlotFile) {
    int loaded = 0;
    for (int round = 0; round < 250 && !HasFailure(); ++round) {
        writePlain("zoGameData0.dat", mutate(slotText, "<string>"));
        saves.loadFileToDict(0);
        loaded += saves.isMade(0);

        play(0);
        expectSoundGame();
        // Whatever was made of the damaged file, saving it must give a slot that loads again.
        saves.saveGameDataXML();
        saves.loadFileToDict(0);
        EXPECT_TRUE(saves.isMade(0));
        expectOtherSlotUnharmed();
    }
    // Both bounds guard the test itself: enough damaged files must get through to the live game,
    // and some must be rejected.
    EXPECT_THAT(loaded, testing::AllOf(testing::Gt(100), testing::Lt(250)));
}

TEST_F(Mutations, OfACloudText) {
    // What follows a slot in the cloud text: the settings after the first separator and the
    // counters after the second.
    const std::string store = "&|0{\n\"savecount\" : 0,\n\"UUID\" : \"id\"\n}\n&^|DCV{\n\"wins\" : 3\n}";
    int applied = 0;
    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const bool inSlot = round % 2 == 0;
        // Even rounds damage the slot and leave the rest whole, odd rounds the reverse, so each
        // part is tried beside a sound one.
        java.answer(FakeJava::Answer::cloudSave,
                    inSlot ? mutate(slotText, "<string>") + store : slotText + mutate(store, " : "));
        applied += GameDataManager::checkHaveStorageData();

        EXPECT_TRUE(saves.isMade(0));
        expectSoundGame();
        expectOtherSlotUnharmed();
        java.messages.clear();
    }
    EXPECT_THAT(applied, testing::AllOf(testing::Gt(40), testing::Lt(150)));
}

TEST_F(Mutations, OfTheLedger) {
    // The pending answer takes the purchase started last, so one entry is pending under its order
    // and two are merely started.
    saves.pushCashData(0);
    saves.pendingPurchase("order");
    saves.pushCashData(1);
    saves.pushCashData(2);
    const std::string ledger = readPlain("Restore");

    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        const std::string damaged = mutate(ledger, " : ");
        if (damaged.find("\"slot\" : 1") != damaged.npos) continue;  // That is a purchase of the other slot's.

        writePlain("Restore", damaged);
        // Alternates between credits to the live hero and credits to the file.
        inHub = round % 2 == 0;
        saves.usePurchaseCash(1, "unknown");
        saves.usePurchaseCash(0, "order");
        saves.pendingPurchase("later");
        saves.failPurchaseCash();
        expectOtherSlotUnharmed();
        java.messages.clear();
    }
    EXPECT_GT(hero().stat(Stat::cash), 678);
}

}  // namespace
}  // namespace dusk
