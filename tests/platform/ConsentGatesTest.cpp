/*
 * Checks when the Korean terms screen and the GDPR screen are due at a launch. A launch is
 * imitated by discarding the manager and creating it again, while the settings keep what earlier
 * launches stored. Device language and country come from FakeJava, and the published policy
 * version comes from a local server that can also fail on purpose.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/settings/SettingsStore.h"
#include "platform/ServiceUrls.h"
#include "platform/consent/AgreeManager.h"
#include "platform/consent/GdprManager.h"
#include "support/FakeJava.h"
#include "support/LoopbackServer.h"

namespace dusk {
namespace {

using Fault = LoopbackServer::Fault;

class TermsGate : public testing::Test {
protected:
    TermsGate() {
        // The unusual case and the region suffix show that the language match ignores both.
        java.language = "KO-kr";
        ServiceUrls::get().contentDelivery = server.url();
    }

    void publish(const std::string& reply, Fault fault = Fault::none) {
        server.serve("/policy_ver_check/policy.json", reply, fault);
    }

    /// Answers whether the screen is due, and lets the version check finish.
    static bool launch(int daysLater = 0) {
        // Moves the wall clock forward in seconds, 86'400 to a day, so that a check after several
        // days runs without waiting.
        clocks::setWall(clocks::wall() + daysLater * 86'400);
        AgreeManager::closeInstance();
        // The answer is taken before the reply arrives. A new version found in this launch can
        // therefore only affect the next one.
        const bool due = AgreeManager::getInstance()->is_AgreeSceneView();
        finishRequests();
        return due;
    }

    static void accept() { AgreeManager::getInstance()->cdn_data_save(); }
    static int stored(const char* key) { return SettingsStore::getInstance()->getIntegerForKey(key); }

    FakeJava java;
    LoopbackServer server;
};

TEST_F(TermsGate, ConcernsOnlyKoreanDevices) {
    java.language = "en";
    EXPECT_FALSE(launch());
    java.language = "ko";
    // The Korean language alone is not enough: without this Java class the screen is not due
    // either.
    java.remove("com/quorvel/util/AgreeManager");
    EXPECT_FALSE(launch());
    EXPECT_EQ(server.hits(), 0);
}

TEST_F(TermsGate, AsksAgainOneLaunchAfterTheVersionChanges) {
    // The chkday value is the number of days until the next check, here five.
    publish(R"({"version": 3, "chkday": 5})");
    ASSERT_TRUE(launch());
    ASSERT_TRUE(launch()) << "A reply is not a consent";
    accept();

    // Both launches before the consent sent a request. This one, four days on, sends none, so the
    // count stays at 2.
    EXPECT_FALSE(launch(4));
    EXPECT_EQ(server.hits(), 2) << "No check before the fifth day";
    publish(R"({"version": 3})");
    // One more day completes the five and the check runs. The reply has no chkday, so the interval
    // falls back to 7.
    EXPECT_FALSE(launch(1));
    EXPECT_EQ(stored("CDN_CHKDAY"), 7);

    publish(R"({"version": 4})");
    // The check finds version 4 during this launch, whose answer is already given; the next launch
    // asks.
    EXPECT_FALSE(launch(7));
    EXPECT_TRUE(launch());
}

TEST_F(TermsGate, TreatsEveryBadReplyAsNone) {
    ASSERT_TRUE(launch());
    accept();
    // This version is stored when no reply has supplied one.
    EXPECT_EQ(stored("POLICY_VER"), 20220101);

    const std::string newVersion = R"({"version": 4})";
    for (const Fault fault : {Fault::notFound, Fault::garbage, Fault::halfABody}) {
        publish(newVersion, fault);
        // Seven days pass each time because that is the interval without a chkday; otherwise no
        // request would meet the fault.
        launch(7);
    }
    for (const char* malformed :
         {"", "[4]", R"({"version": "4"})", R"({"version": 4, "chkday": {}})", R"({"version": 1e12})"}) {
        publish(malformed);
        // No day passes between these launches and yet each sends a request, since a bad reply
        // does not put off the next check.
        launch();
    }
    // One first launch, three faults and five malformed replies make nine.
    EXPECT_EQ(server.hits(), 9);

    publish(newVersion, Fault::silence);
    // The server never answers here, so a short limit keeps the wait for the request brief.
    HttpClient::getInstance()->setLimits({.totalMilliseconds = 50});
    EXPECT_FALSE(launch());
    EXPECT_EQ(stored("POLICY_VER"), 20220101);
}

TEST_F(TermsGate, MakesNoRequestWithoutAHost) {
    ServiceUrls::get().contentDelivery.clear();
    // Without a host the terms are still due; only the version check is left out.
    EXPECT_TRUE(AgreeManager::getInstance()->is_AgreeSceneView());
    EXPECT_TRUE(HttpClient::getInstance()->isIdle());
}

bool launchIn(FakeJava& java, const std::string& country) {
    java.country = country;
    GdprManager::purgeGdprManager();
    return GdprManager::getInstance()->checkGdprOn();
}

TEST(GdprGate, AsksUntilAgreedAndAgainOnceWithdrawn) {
    FakeJava java;
    EXPECT_TRUE(launchIn(java, "gb"));
    // Still asks, because the first launch was not answered. The code is matched in either case,
    // as the two launches show.
    EXPECT_TRUE(launchIn(java, "NO"));
    GdprManager::getInstance()->setAgree();

    EXPECT_FALSE(launchIn(java, "NO"));
    EXPECT_TRUE(GdprManager::getInstance()->consentApplies());
    GdprManager::getInstance()->setDisAgree();
    EXPECT_TRUE(launchIn(java, "NO"));
}

TEST(GdprGate, NeverAsksADeviceThatWasFirstSeenElsewhere) {
    FakeJava java;
    for (const char* country : {"CH", "null", ""}) {
        // Puts the flag back for each country, so that every round begins like a first launch and
        // not with the result of the round before.
        SettingsStore::getInstance()->setBoolForKey("GDPR_CHECK_ON", true);
        EXPECT_FALSE(launchIn(java, country)) << country;
        // The first country decides for good, so a later launch in Germany does not bring the
        // question up.
        EXPECT_FALSE(launchIn(java, "DE")) << country;
        EXPECT_FALSE(GdprManager::getInstance()->consentApplies());
    }
}

}  // namespace
}  // namespace dusk
