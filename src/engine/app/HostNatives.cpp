// The natives through which the Java host drives the engine; com.quorvel.engine.Engine documents them.

#include <deque>

#include "engine/app/Application.h"
#include "engine/app/LibraryEntry.h"
#include "engine/audio/MixerAudio.h"
#include "engine/files/Files.h"
#include "engine/jni/Jni.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"

using namespace dusk;

namespace {

using Kind = ViewEvent::Kind;

/// In the order of the host's constants.
constexpr Kind touchPhases[] = {Kind::touchBegan, Kind::touchMoved, Kind::touchEnded, Kind::touchCancelled};
/// A minimised game only has to notice that it is restored or closed.
constexpr double backgroundInterval = 0.1;
constexpr double nanosecondsPerSecond = 1e9;

// Key changes waiting for the host, oldest first: a press is the scancode, a release its negative,
// so key 30 gives 30 and then -30. There is no lock, so filling and draining must happen on one
// thread.
std::deque<int> keyChanges;

bool start(std::string assetsFolder, std::string writableFolder) {
    // The folders come first, because the launch step below may already load files.
    files::setAssetsFolder(std::move(assetsFolder));
    files::setWritableFolder(std::move(writableFolder));
    // Without a display the game cannot be played, so the sound card is not worth opening.
    if (!GLView::findDisplay()) return false;
    // This may install null when the sound card cannot be opened; `Audio::get` then makes a silent
    // backend.
    Audio::install(openMixerAudio());

    // The object must exist by now; `engine_app_init` creates it while the library loads.
    Application* application = Application::getInstance();
    if (!application) return false;
    application->setKeyHandler([](int scancode, bool down) { keyChanges.push_back(down ? scancode : -scancode); });
    // A launch that succeeds without giving the director a view still counts as a failed start.
    return application->run() && Director::getInstance().getView();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVM(vm);
    jni::guarded([] { engine_app_init(jni::env()); });
    return JNI_VERSION_1_4;
}

JNIEXPORT jboolean JNICALL Java_com_quorvel_engine_Engine_nativeStart(JNIEnv* env, jclass, jstring assets,
                                                                      jstring writable) {
    return jni::guarded(
        [&] { return start(jni::fromJava(env, assets).value(), jni::fromJava(env, writable).value()); });
}

JNIEXPORT jboolean JNICALL Java_com_quorvel_engine_Engine_nativeRunFrame(JNIEnv*, jclass) {
    return jni::guarded([] {
        Director::getInstance().runFrame();
        // Asked after the frame, so a frame that ends the game reports it in the same call.
        return !Director::getInstance().hasEnded();
    });
}

JNIEXPORT jlong JNICALL Java_com_quorvel_engine_Engine_nativeFrameInterval(JNIEnv*, jclass) {
    const Director& director = Director::getInstance();
    // The interval is read anew at each call, so the host has to ask again to follow a change. In
    // the background it is 0.1 s, or 100,000,000 ns.
    const double seconds = director.isAnimating() ? director.getAnimationInterval() : backgroundInterval;
    return static_cast<jlong>(seconds * nanosecondsPerSecond);
}

// Hands over one change per call, and 0 when none is left, so the host calls it until it gets 0.
JNIEXPORT jint JNICALL Java_com_quorvel_engine_Engine_nativeNextKey(JNIEnv*, jclass) {
    if (keyChanges.empty()) return 0;
    const int change = keyChanges.front();
    keyChanges.pop_front();
    return change;
}

JNIEXPORT void JNICALL Java_com_quorvel_engine_Engine_nativeTouch(JNIEnv*, jclass, jint phase, jint finger, jfloat x,
                                                                  jfloat y) {
    GLView* view = Director::getInstance().getView();
    // The phase is an index into `touchPhases` that comes from Java, so it is checked before use:
    // 0 to 3 pass.
    if (!view || phase < 0 || phase >= std::ssize(touchPhases)) return;
    jni::guarded([&] { view->post({.kind = touchPhases[phase], .finger = finger, .position = {x, y}}); });
}

JNIEXPORT jboolean JNICALL Java_com_quorvel_engine_Engine_nativeStop(JNIEnv*, jclass) {
    jni::guarded(Audio::end);
    return Director::getInstance().hasEnded();
}
}
