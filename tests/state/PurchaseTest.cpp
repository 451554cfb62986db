/*
 * Follows a purchase from its start to its credit. pushCashData notes the product and the slot
 * being played in the ledger file Restore; the answers of the faked store then credit the entry,
 * mark it pending or remove it. In the hub a credit for the played slot reaches the live hero and
 * the file, otherwise the file alone. The ledger file disappears with its last entry.
 */
#include "Game.h"
#include "engine/files/Files.h"
#include "framework/settings/JsonText.h"
#include "platform/QuorvelManager.h"

namespace dusk {
namespace {

using Answer = FakeJava::Answer;

// Reads the file itself, so it tells what would outlast a restart.
int savedCash(int slot) {
    return parsePlist(readPlain(fmt::format("zoGameData{}.dat", slot))).value()["cash"].asInt();
}

/// Slots 0 and 2 hold games, and slot 0 is being played.
struct Purchases : GameTest {
    Purchases() {
        for (const int slot : {2, 0}) {
            play(slot);
            saves.saveGameDataXML();
        }
        inHub = true;
    }

    void buy(int sku) {
        saves.pushCashData(sku);
        // Cleared by hand, so that a test can see the answer set it again.
        saves.purchaseIdle = false;
    }
    void succeed(int sku, const std::string& order = "order") { java.answer(Answer::purchased, sku, order); }
};

TEST_F(Purchases, EachIsCreditedOnceToTheLiveHero) {
    int refreshes = 0;
    saves.refreshCallback = [&] { ++refreshes; };

    int total = 0;
    for (int sku = 0; const int cash : {300, 500, 1100, 3600, 6500, 15000, 0}) {
        buy(sku);
        succeed(sku);
        // The same answer a second time finds no entry and must add nothing. The totals run 300,
        // 800, 1900 and so on to 27000; the last product gives no cash but still counts as a
        // refresh.
        succeed(sku++);
        total += cash;
        EXPECT_EQ(hero().stat(Stat::cash), total);
        EXPECT_EQ(savedCash(0), total);
        EXPECT_TRUE(saves.purchaseIdle);
        EXPECT_FALSE(readFile("Restore"));
    }
    EXPECT_EQ(refreshes, 7);
}

TEST_F(Purchases, TheLatestOfAProductIsCreditedToTheSlotThatPaid) {
    buy(2);
    play(2);
    buy(2);
    play(0);

    // Both slots paid for product 2. The later entry is slot 2's and goes to its file; the next
    // answer finds slot 0's.
    succeed(2);
    EXPECT_EQ(savedCash(2), 1100);
    EXPECT_EQ(hero().stat(Stat::cash), 0);
    succeed(2);
    EXPECT_EQ(hero().stat(Stat::cash), 1100);
}

TEST_F(Purchases, ACreditOutsideTheHubGoesToTheFileAndOutlastsTheNextSave) {
    buy(0);
    buy(1);
    inHub = false;

    succeed(0);
    EXPECT_EQ(savedCash(0), 300);
    EXPECT_EQ(hero().stat(Stat::cash), 0);

    play(0);
    // The live hero still has the 300 he was loaded with while the file rises to 800. The first
    // save must not put 300 back, and the second must not add the credit again.
    succeed(1);
    saves.saveGameDataXML();
    saves.saveGameDataXML();
    EXPECT_EQ(savedCash(0), 800);
}

TEST_F(Purchases, ACloudSaveFromBeforeACreditDoesNotUndoIt) {
    QuorvelManager::getInstance()->SaveStorage();
    const std::string earlier = cloudText();
    inHub = false;
    buy(0);
    // The answer waits outside the hub, and the purchase is credited before it is applied. Its
    // text dates from before the 300.
    java.answer(Answer::cloudSave, earlier);

    succeed(0);
    GameDataManager::checkHaveStorageData();
    EXPECT_EQ(saves.getGameDictionaryIntValue("cash", 0), 300);
    EXPECT_EQ(savedCash(0), 300);
}

TEST_F(Purchases, AFailedOneDoesNotComeBack) {
    buy(1);
    java.answer(Answer::purchaseFailed);
    EXPECT_TRUE(saves.purchaseIdle);
    EXPECT_FALSE(readFile("Restore"));

    succeed(1);
    EXPECT_EQ(hero().stat(Stat::cash), 0);
}

TEST_F(Purchases, OneThatCouldNotBeRecordedOnAFullDiskIsStillCredited) {
    // The hook answers whether an operation may go ahead. With no ledger file, the entry must be
    // found in memory.
    files::setOperationHook([](auto operation, auto&) { return operation != files::Operation::write; });
    buy(1);
    succeed(1);
    EXPECT_EQ(hero().stat(Stat::cash), 500);
}

TEST_F(Purchases, TheLedgerFileListsTheStartedAndThePending) {
    buy(1);
    play(2);
    buy(4);
    java.answer(Answer::purchasePending, "order-7");

    const auto expected = parseJson(R"({"normal": [{"slot": 0, "sku": 1, "orderId": ""}],
                                        "pend": [{"slot": 2, "sku": 4, "orderId": "order-7"}]})");
    EXPECT_EQ(readPlain("Restore"), expected.value().toStyledString());
}

TEST_F(Purchases, EntriesThatNameNoSlotAreIgnored) {
    // Slots run from 0 to 2. The bad entries come later in the list, so they would be chosen first
    // if they counted.
    writePlain("Restore", R"({"normal": [{"slot": 2, "sku": 0}, {"slot": 3, "sku": 0}, {"slot": -1, "sku": 0}, 7]})");
    succeed(0);
    EXPECT_EQ(savedCash(2), 300);
    EXPECT_EQ(savedCash(0), 0);
}

TEST(PendingPurchase, IsCreditedAfterARestartWhateverSlotIsPlayed) {
    runApp([](Game& game) {
        game.play(1);
        game.saves.saveGameDataXML();
        game.saves.pushCashData(3);
        game.java.answer(Answer::purchasePending, "order-7");
        return "";
    });
    runApp([](Game& game) {
        game.play(0);
        game.inHub = true;
        // A pending purchase is found by its order, so the same product under another order
        // credits nothing.
        game.java.answer(Answer::purchased, 3, "another order");
        EXPECT_EQ(savedCash(1), 0);
        game.java.answer(Answer::purchased, 3, "order-7");
        EXPECT_EQ(game.hero().stat(Stat::cash), 0);
        return "";
    });
    EXPECT_EQ(savedCash(1), 3600);
    EXPECT_FALSE(readFile("Restore"));
}

}  // namespace
}  // namespace dusk
