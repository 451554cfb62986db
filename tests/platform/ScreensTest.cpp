/*
 * Plays the consent screens and the page of other games as a user would, with taps, the back key
 * and running frames. The terms come first, then the GDPR screen where it applies, and then the
 * scene built by a factory that the test supplies. The tests check that this next scene is
 * reached, what consent is stored and which messages and web pages go out. Local servers provide
 * the downloads or stay silent, to show that the screens do not wait for them.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/files/Files.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sprites/Sprite.h"
#include "framework/audio/ZoAudioEngine.h"
#include "platform/ServiceUrls.h"
#include "platform/consent/AgreeManager.h"
#include "platform/consent/ConsentFlow.h"
#include "platform/consent/GDPRLayer.h"
#include "platform/consent/GdprManager.h"
#include "platform/more/MoreScene.h"
#include "support/GameTest.h"
#include "support/MoreGamesServer.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using Message = FakeJava::Message;
using Type = FakeJava::Type;
using Fault = LoopbackServer::Fault;

class Screens : public GameTest {
protected:
    /// Stands for the scene that follows, which belongs to a higher layer.
    Scene* makeNextScene() {
        // Leaving a screen must call the factory once, even if the user asks to leave twice.
        EXPECT_FALSE(nextScene) << "The next scene was built twice";
        return nextScene = Scene::create();
    }

    bool hasMovedOn() const {
        // The audio engine is a node as well and must have been moved into the new scene, not left
        // in the old one.
        return player.scene() == nextScene && ZoAudioEngine::sharedEngine()->getParent() == nextScene;
    }

    RefPtr<Scene> nextScene;
};

class Consent : public Screens {
protected:
    // The rows are touched by position, as the tests have no picture name for them.
    static constexpr Vec2 serviceRow{260, 395};
    static constexpr Vec2 privacyRow{260, 305};

    // Sets device and addresses before the start, because the flow reads them when it begins. With
    // no content host given, no version check is sent.
    void launchIn(const char* language, const char* country, std::string contentDelivery = {}) {
        java.language = language;
        java.country = country;
        ServiceUrls::get() = {.contentDelivery = std::move(contentDelivery),
                              .policyPages = "https://policy.example",
                              .gdprPage = "http://gdpr.example:33364"};
        start();
        ConsentFlow::setIntroFactory([this] { return makeNextScene(); });
    }

    // Only the stored answer outlives the purge, so this tells what a real next launch would do.
    static bool nextLaunchAsksForGdpr() {
        GdprManager::purgeGdprManager();
        return GdprManager::getInstance()->checkGdprOn();
    }
};

TEST_F(Consent, LeadsThroughTheTermsAndThenTheGdprScreen) {
    launchIn("ko", "DE");
    player.tap(serviceRow);
    player.tap(privacyRow);
    // The second tap takes the mark off again, which leaves only one row accepted.
    player.tap(privacyRow);
    player.tap("agree/OkButton.png");
    ASSERT_TRUE(player.sees("agree/Board.png")) << "OK needs both rows";
    player.screenshot("consent-terms");

    // Opening the linked pages must not change the rows: one more tap on the privacy row is then
    // enough for OK.
    for (Node* link : player.findAll("agree/LinkButton.png")) player.tap(link);
    player.tap(privacyRow);
    player.tap("agree/OkButton.png");
    player.screenshot("consent-gdpr");
    player.tap("gdpr/learnmore.webp");
    player.tap("gdpr/bt_agree_a.webp");

    EXPECT_TRUE(hasMovedOn());
    EXPECT_FALSE(AgreeManager::getInstance()->is_AgreeSceneView());
    EXPECT_FALSE(nextLaunchAsksForGdpr());
    EXPECT_THAT(java.messages, ElementsAre(Message{Type::hideBanner}, Message{Type::hideMiddleAd}));
    // The two policy links are found in no fixed order, so the addresses are compared without one.
    EXPECT_THAT(java.openedUrls, testing::UnorderedElementsAre(
                                     "https://policy.example/terms?game=com.quorvel.tembrook&lang=ko&os=aos",
                                     "https://policy.example/personal?game=com.quorvel.tembrook&lang=ko&os=aos",
                                     "http://gdpr.example:33364/GdprServer/aosdesc.html"));
}

TEST_F(Consent, GoesFromTheTermsToTheIntroOutsideEurope) {
    // Korea needs the terms but not the GDPR screen, so OK leads straight on.
    launchIn("ko", "KR");
    player.tap(serviceRow);
    player.tap(privacyRow);
    player.tap("agree/OkButton.png");
    EXPECT_TRUE(hasMovedOn());
}

TEST_F(Consent, BackOnTheTermsEndsTheAppWithoutConsent) {
    launchIn("ko", "KR");
    player.back();
    EXPECT_TRUE(hasEnded());
    // Leaving is no consent, so the terms are due again at the next launch.
    EXPECT_TRUE(AgreeManager::getInstance()->is_AgreeSceneView());
}

TEST_F(Consent, BackOnTheGdprScreenEndsTheAppWithoutConsent) {
    launchIn("de", "DE");
    ASSERT_TRUE(player.sees("gdpr/bt_agree_a.webp"));
    player.back();
    EXPECT_TRUE(hasEnded());
    EXPECT_TRUE(nextLaunchAsksForGdpr());
}

TEST_F(Consent, NoFrameWaitsForASilentServer) {
    MoreGamesServer server;
    // The request is accepted but never answered, both here and for the list of games below.
    server.serve("/policy_ver_check/policy.json", R"({"version": 1})", Fault::silence);
    launchIn("ko", "KR", server.url());
    server.startService(java, 0, Fault::silence);
    player.tap(serviceRow);
    player.tap(privacyRow);
    player.tap("agree/OkButton.png");
    EXPECT_TRUE(hasMovedOn());

    // Runs frames until the list has been requested. The pause gives the server time to work, and
    // the limit of 5'000 rounds ends the loop if no request comes.
    for (int frame = 0; frame < 5'000 && server.hits("/list.json") == 0; ++frame) {
        player.frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(server.hits("/policy_ver_check/policy.json"), 1);
    EXPECT_EQ(server.hits("/list.json"), 1);
    EXPECT_FALSE(HttpClient::getInstance()->isIdle()) << "Both replies are still awaited";
    EXPECT_FALSE(MoreManager::getInstance()->isMoreViewOk());
    // With no reply the built-in version is what the consent was stored for.
    EXPECT_EQ(SettingsStore::getInstance()->getIntegerForKey("POLICY_VER"), 20220101);
}

TEST_F(Consent, IsWithdrawnInTheOptionsOnlyAfterANotice) {
    launchIn("de", "DE");
    player.tap("gdpr/bt_agree_a.webp");
    int closes = 0;
    // The callback only counts, so the layer stays on screen and can be used again after each
    // close.
    player.show(GDPRLayer::create([&] { ++closes; }));
    player.screenshot("consent-option");

    // Agreeing again closes the layer once. Refusing brings up the notice, and answering no closes
    // a second time with the consent intact.
    player.tap("gdpr/bt_agree_b.webp");
    player.tap("gdpr/bt_disagree.webp");
    player.screenshot("consent-notice");
    player.tap("gdpr/bt_no.webp");
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(nextLaunchAsksForGdpr());

    player.tap("gdpr/bt_disagree.webp");
    player.tap("gdpr/bt_yes.webp");
    // The app ends a moment after the answer and not within the tap, so the end is checked again
    // after 0.4 seconds.
    EXPECT_FALSE(hasEnded());
    player.wait(0.4f);
    EXPECT_TRUE(hasEnded());
    EXPECT_TRUE(nextLaunchAsksForGdpr());
}

class MoreGamesPage : public Screens {
protected:
    // Downloaded pictures are known by their full path in the writable folder.
    static std::string picture(const std::string& name) { return files::writablePath(name + ".png"); }

    void open() {
        player.show(MoreScene::createScene([this] { return makeNextScene(); }));
    }

    void downloadAndOpen() {
        // The server lives only inside this method, so the page has to work from the files already
        // stored.
        MoreGamesServer server;
        server.startService(java);
        while (!MoreManager::getInstance()->getIconlist() && !HttpClient::getInstance()->isIdle()) player.frames();
        // The loop above also ends when the client is idle, so a failed download does not hang the
        // test.
        open();
    }
};

TEST_F(MoreGamesPage, OpensStorePagesAndLeavesByItsStartButton) {
    downloadAndOpen();
    player.screenshot("more-games");
    EXPECT_EQ(player.findAll(picture("frame")).size(), 12u);
    ASSERT_TRUE(player.sees(picture("badge")));
    // The badge belongs to the icon of the one installed game.
    EXPECT_EQ(player.find(picture("badge"))->getParent(), player.find(picture("game3")));

    player.tap(picture("game3"));
    // A tap normally restores an icon's opacity on release; here it must return to the dimmed
    // value.
    EXPECT_EQ(player.find(picture("game3"))->getOpacity(), 75) << "An installed game stays dimmed";
    player.tap(picture("more"));
    EXPECT_THAT(java.messages, ElementsAre(Message{Type::openStorePage, {"game3"}}, Message{Type::openPublisherPage}));

    player.tap(picture("start"));
    player.settle();
    EXPECT_TRUE(hasMovedOn());
}

TEST_F(MoreGamesPage, LeavesByTheBackKey) {
    downloadAndOpen();
    player.back();
    // The second press comes while the page is already leaving and must not build another scene.
    player.back();
    player.settle();
    EXPECT_TRUE(hasMovedOn());
}

TEST_F(MoreGamesPage, LeavesAtOnceWhenThereIsNothingToShow) {
    // Nothing was downloaded, so the page has to move on without any touch.
    open();
    player.settle();
    EXPECT_TRUE(hasMovedOn());
}

}  // namespace
}  // namespace dusk
