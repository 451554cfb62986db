// Takes the game's place in a library of the same name, so that a real Java VM can see every message and answer.
// It prints what arrives; tests/host/RealJvmTest.cpp judges the lines.

#include <fmt/format.h>

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/LibraryEntry.h"
#include "engine/core/Immortal.h"
#include "engine/input/Listeners.h"
#include "engine/jni/StaticMethod.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "framework/settings/ZoUserDefault.h"
#include "platform/OSConverter.h"
#include "platform/QuorvelManager.h"
#include "platform/consent/ConsentJava.h"

using namespace dusk;

namespace {

// Raised by the rewarded-video receiver below and handed to Java by nativeVideoHasEnded. Nothing
// lowers it again, so it tells of the first video in a process and cannot tell a second one from
// it.
bool videoHasEnded = false;

QuorvelManager& services() {
    return *QuorvelManager::getInstance();
}

// Prints the first touch of each message; further fingers in the same message are left out. The
// inner lambda keeps a copy of the `phase` pointer, which stays valid because the callers pass
// string literals. The format {:g} drops trailing zeros, so 12.0 is printed as 12.
void printTouches(Scene* scene) {
    const auto printer = [](const char* phase) {
        return
            [phase](Touches touches) { logInfo("{} {:g},{:g}", phase, touches[0].location.x, touches[0].location.y); };
    };
    MultiTouchListener* listener = MultiTouchListener::create();
    listener->onBegan = printer("down");
    listener->onMoved = printer("move");
    listener->onCancelled = printer("cancel");
    scene->addListener(listener);
}

void printAnswers(Scene* scene) {
    // The text that saveGameDataStorage answers holds Korean letters and an emoji. The emoji takes
    // four bytes in UTF-8 but a surrogate pair in Java's UTF-16, and six bytes in JNI's modified
    // UTF-8, so a conversion that confuses these encodings shows up as a changed text.
    services().setSaveCallbacks({
        .usePurchaseCash = [](int index, auto& order) { logInfo("got: purchase {} {}", index, order); },
        .failPurchaseCash = [] { logInfo("got: purchase failed"); },
        .pendingPurchase = [](auto& order) { logInfo("got: {}", order); },
        .failConsumeCash = [] { logInfo("got: consume failed"); },
        .loadGameDataStorage =
            [](auto& text) {
                logInfo("got: cloud {}", text);
                return true;
            },
        .saveGameDataStorage = [] { return "흑마법사 😈"; },
    });
    // The sign-in state is read when the event fires, not when the handler is attached.
    services().signNotifications().attachEvent("probe", [] { logInfo("got: signed in {}", services().getIsSign()); });
    services().setSupportRewardReceiver(scene, [](auto& text) { logInfo("got: support {}", text); });
    services().setRewardedVideoReceiver(scene, [](int value) {
        logInfo("got: video {}", value);
        videoHasEnded = true;
    });
}

class ProbeApplication : public Application {
    bool applicationDidFinishLaunching() override {
        // The judged output is printed lines, so no window and no pixels are needed. The scene
        // gets its listener and receivers before it is made current, so that nothing reaches it
        // while they are still absent.
        Renderer::instance().setRasterising(false);
        Director::getInstance().setView(GLView::createOffscreen({1200, 640}));
        Scene* scene = Scene::create();
        printTouches(scene);
        printAnswers(scene);
        Director::getInstance().replaceScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

void sendToGamesService() {
    services().CallSign();
    services().setAchieve(ACHIEVE_TYPE::fullBag);
    // The call above leaves the count out and this one gives it, so both ways of calling are used.
    services().setAchieve(ACHIEVE_TYPE::heroLevel, 9);
    services().setLeaderBoard(LEADERBOARD_TYPE::dungeon, 40);
    services().SaveStorage();
    services().CallAchieve();
    services().CallSign();
    services().CallLeaderBoard();
    OSConverter::getInstance()->sendMsg(OSConverter::MESSAGE_TYPE::showLeaderboards);
}

void sendTheRest() {
    services().CallBuyPackage(2);
    for (const bool show : {true, false}) {
        services().CallBannerMob(show);
        services().CallMiddleMob(show);
    }
    services().attachUUID("player");
    // One braced list can hold these pointers only because the methods share one signature. A
    // method that takes an argument, such as CallBuyPackage, has to be called on a line of its
    // own.
    for (const auto call :
         {&QuorvelManager::CallFrontMob, &QuorvelManager::CallReviewPage, &QuorvelManager::CallMoreCompany,
          &QuorvelManager::CallFacebook, &QuorvelManager::CallYoutube, &QuorvelManager::CallZendesk,
          &QuorvelManager::CallReward, &QuorvelManager::CallShare}) {
        (services().*call)();
    }
    services().SendAnalytics("Event", "Name", 1);
    services().SendAnalyticesWithTimestemp("Event", "Name", -1);
    // Sends the events numbered 0, 1 and 2. The bound is written by hand, so an enumerator above 2
    // is not sent unless it is raised.
    for (int event = 0; event < 3; ++event) services().SendFacebookEvent(FACEBOOK_EVENT{event});
    OSConverter::getInstance()->sendMsg(OSConverter::MESSAGE_TYPE::introEnded);
    OSConverter::getInstance()->sendMsg(OSConverter::MESSAGE_TYPE::sceneEntered, OSConverter::enteredBattle);
    agm_openUrl("terms");
    gdpr_openUrl("details");
    services().CallRewardMob(0);
}

}  // namespace

extern "C" {

// Line buffering pushes out each line as it ends. Into a pipe, stdout would otherwise be fully
// buffered, and lines could arrive late or be lost if the process ended abruptly. The application
// is a function-local static, so a second call builds no second one.
void engine_app_init(JNIEnv*) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    static Immortal<ProbeApplication> application;
}

// The VM finds this function by its name, which spells out the Java package, class and method.
// Renaming either side alone ends in an UnsatisfiedLinkError at the call. The jclass argument
// marks a static native method.
JNIEXPORT void JNICALL Java_com_quorvel_tembrook_BridgeProbe_nativeSendEverything(JNIEnv*, jclass) {
    sendToGamesService();
    sendTheRest();
}

JNIEXPORT jboolean JNICALL Java_com_quorvel_tembrook_BridgeProbe_nativeVideoHasEnded(JNIEnv*, jclass) {
    return videoHasEnded;
}

// Prints what the services hold at the moment of the call, so the moment Java chooses for it
// decides which answers are already counted.
JNIEXPORT void JNICALL Java_com_quorvel_tembrook_BridgeProbe_nativeReport(JNIEnv*, jclass) {
    logInfo("got: {} prices, video ready {}", services().getPriceDivide().size(), services().isRewardedVideoReady());
    logInfo("got: {} {} {} {} {} {}", services().getLanguage(), services().getNational(), agm_getDeviceLanguage(),
            agm_getPackageName(), gdpr_getDeviceLanguage(), gdpr_getDeviceCountry());
    services().checkAchieve();
}

JNIEXPORT void JNICALL Java_com_quorvel_tembrook_BridgeProbe_nativeCallWhatFails(JNIEnv*, jclass) {
    // Often enough for the VM to warn if a local reference were leaked each time.
    for (int i = 0; i < 100; ++i) {
        // An unknown class, and below it a known class without the method, fail at different
        // lookups. Each failed lookup leaves a Java exception pending, and most JNI calls are
        // forbidden until it is cleared, so the next step depends on the previous one having
        // tidied up.
        jni::StaticMethod("no/such/Class", "method", "()V").callVoid();
        jni::StaticMethod("java/lang/String", "noSuchMethod", "()V").callVoid();
        ZoUserDefault::sharedUserDefault()->getStringForKey("key");
    }
    // An ordinary message after all the failures shows whether the bridge still works.
    services().CallShare();
}

/// Prints the preferences and changes each, for the next run to find.
JNIEXPORT void JNICALL Java_com_quorvel_tembrook_BridgeProbe_nativeCountStart(JNIEnv*, jclass) {
    ZoUserDefault& settings = *ZoUserDefault::sharedUserDefault();
    // With nothing stored, the defaults show as true, 5 and -1; a run that finds the values set
    // below starts with false and -6. The brackets make an empty text or stray spaces visible.
    logInfo("{} {} {} [{}]", settings.getBoolForKey("bool", true), settings.getIntegerForKey("int", 5),
            settings.getFloatForKey("float", -1), settings.getStringForKey("a key"));
    settings.setBoolForKey("bool", false);
    settings.setIntegerForKey("int", -6);
    settings.setFloatForKey("float", 0.1f);
    // The key contains a space and the value an equals sign and an emoji, which a store that
    // splits, escapes or re-encodes its text could easily damage.
    settings.setStringForKey("a key", "=😈");
}
}
