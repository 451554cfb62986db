/*
 * Tests the service that downloads a list of other games and their pictures and offers twelve of
 * them. A start fetches a main file, then the list, then the pictures that are not stored yet; an
 * icon list is available only when enough of this has succeeded. The tests edit the list held by
 * the local server or give it a fault, start the service again and look at the offer, the request
 * counts and the stored files.
 */
#include "platform/more/MoreManager.h"

#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "support/MoreGamesServer.h"

namespace dusk {
namespace {

using Fault = LoopbackServer::Fault;

class MoreGames : public testing::Test {
protected:
    static MoreManager& service() { return *MoreManager::getInstance(); }
    static bool isStored(const char* name) { return files::exists(files::writablePath(name)); }

    // Starts the service anew with the server's current list, waits for all requests and tells
    // whether a page can be offered. Pictures stored by an earlier call stay in place.
    bool becomesReady(Fault listFault = Fault::none) {
        server.startService(java, 0, listFault);
        finishRequests();
        return service().getIconlist().has_value();
    }

    FakeJava java;
    MoreGamesServer server;
};

TEST_F(MoreGames, DownloadsOnceAndOffersTwelveDifferentGames) {
    server.addGame("thirteenth");
    // The game's own id is left out by exact spelling, so "own" goes while "OWN" remains as
    // another game.
    server.addGame("own");
    server.addGame("OWN");
    ASSERT_TRUE(becomesReady());
    ASSERT_TRUE(becomesReady());
    // The second start finds the picture on disk and does not ask for it again.
    EXPECT_EQ(server.hits("/game0.png"), 1);
    EXPECT_EQ(server.hits("/tall.png") + server.hits("/own.png"), 0);

    std::set<std::string> everShown;
    // Twelve places for fourteen games leave two out per visit, so it takes several visits to see
    // them all.
    for (int visit = 0; visit < 10; ++visit) {
        const MorePage page = service().getIconlist().value();
        std::set<std::string> shown;
        for (const _IconInfo& icon : page.icons) {
            shown.insert(icon.packageId);
            EXPECT_EQ(icon.installed, icon.packageId == "game3");
        }
        // A set drops duplicates, so a size of twelve means twelve different games. It is checked
        // before merge, which moves the entries out.
        EXPECT_EQ(shown.size(), 12u);
        everShown.merge(shown);
    }
    // The server's twelve games plus "thirteenth" and "OWN".
    EXPECT_EQ(everShown.size(), 14u);
    EXPECT_FALSE(everShown.contains("own"));
}

TEST_F(MoreGames, RollsAgainstTheRateOnlyAtTheFirstAsk) {
    ASSERT_TRUE(becomesReady());
    EXPECT_TRUE(service().isMoreViewOk());

    // A rate of 0 lets the first ask after a start fail. The second ask does not roll again and
    // succeeds.
    server.list["RATE"] = 0;
    ASSERT_TRUE(becomesReady());
    EXPECT_FALSE(service().isMoreViewOk());
    EXPECT_TRUE(service().isMoreViewOk());
}

TEST_F(MoreGames, FiltersGamesByCountry) {
    const struct {
        const char *country, *allowed, *denied;
        // An allowed country wins over a denial, as the first case shows with KR in both lists.
        // When the allow list reads "all" or "empty", the deny list decides. Codes are matched in
        // either case, so "kr" meets "KR".
        bool shown;
    } cases[] = {
        {"kr", "JP|KR", "KR", true}, {"US", "JP|KR", "", false}, {"kr", "all", "JP|KR|", false},
        {"US", "empty", "KR", true}, {"", "", "KR", false},      {"", "all", "empty", true},
    };
    for (const auto& [country, allowed, denied, shown] : cases) {
        server.list["PACKAGE"][0]["AOS_ALLOW_CONTRY_CODE"] = allowed;
        server.list["PACKAGE"][0]["AOS_DENY_CONTRY_CODE"] = denied;
        java.country = country;
        // The list holds just twelve games, so filtering out one leaves eleven and the whole page
        // is not offered.
        EXPECT_EQ(becomesReady(), shown) << country << " allowed " << allowed << " denied " << denied;
    }
}

TEST_F(MoreGames, IsNotOfferedForAListThatBarsUsOrIsMalformed) {
    const Json::Value good = server.list;
    Json::Value withNumberForGame = good["PACKAGE"];
    withNumberForGame.append(7);
    const std::pair<const char*, Json::Value> spoilers[] = {
        {"DENY_APPID", "other|OWN"}, {"X_IMG_URL", "EMPTY"},         {"RATE", "often"},
        {"PACKAGE", "none"},         {"PACKAGE", withNumberForGame},
    };
    for (const auto& [key, value] : spoilers) {
        // Starts from the good list each time, so that only one entry is spoiled per round.
        server.list = good;
        server.list[key] = value;
        EXPECT_FALSE(becomesReady()) << key;
    }

    server.list = good;
    for (const Fault fault : {Fault::notFound, Fault::garbage, Fault::halfABody}) EXPECT_FALSE(becomesReady(fault));
    server.serve("/moregame/main.json", R"({"APPS": ["own"], "CATEGORYS": 1})");
    EXPECT_FALSE(becomesReady());
    // No picture may be fetched or stored until the list has been accepted.
    EXPECT_FALSE(isStored("wide.png"));
}

TEST_F(MoreGames, KeepsNoBrokenPicture) {
    for (const Fault fault : {Fault::notFound, Fault::halfABody, Fault::garbage}) {
        server.serve("/game5.png", "picture", fault);
        // One missing picture of twelve is enough to withhold the page, and the broken file must
        // not stay, or the next start would take it as already downloaded.
        EXPECT_FALSE(becomesReady());
        EXPECT_FALSE(isStored("game5.png"));
    }
    // The other pictures were kept although this one failed, so the bytes of a neighbour serve as
    // a valid picture.
    server.serve("/game5.png", files::read(files::writablePath("game4.png")).value());
    EXPECT_TRUE(becomesReady());
}

TEST_F(MoreGames, RefusesFileNamesThatCouldReachOtherFiles) {
    using namespace std::string_literals;
    // The s suffix keeps the null character at the end of the first name; a plain literal would be
    // cut off there.
    for (const std::string& name : {"zoGameData0.dat\0"s, "..\\up"s, "achieve?"s, ""s}) {
        Json::Value& game = server.addGame("hostile");
        game["IMG_URL"] = server.url("/" + name);
    }
    EXPECT_TRUE(becomesReady());
    // Two requests for the main file and the list, then one per decoration and icon. The four
    // refused names cause none.
    EXPECT_EQ(server.hits(), 2 + MoreDecoration::count + MorePage::iconCount);
}

TEST_F(MoreGames, DropsRepliesAfterARestartOrClose) {
    server.startService(java);
    // The second start replaces the first before any reply is handled, so the list is requested
    // once and not twice.
    server.startService(java);
    finishRequests();
    EXPECT_EQ(server.hits("/list.json"), 1);

    server.startService(java, 0, Fault::silence);
    while (server.hits("/list.json") < 2) HttpClient::getInstance()->poll();
    // While the list is still awaited the page is not offered.
    EXPECT_FALSE(service().isMoreViewOk());
    // Closing drops the request that the silent server would never answer, which leaves the client
    // idle.
    MoreManager::closeInstance();
    HttpClient::getInstance()->poll();
    EXPECT_TRUE(HttpClient::getInstance()->isIdle());
}

}  // namespace
}  // namespace dusk
