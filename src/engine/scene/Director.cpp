/*
 * Drives the frames: runFrame reads the input, advances time, draws, and drains the auto-release
 * pool last. Scene changes are deferred, as replaceScene and the midpoint of a fade only set
 * nextScene_, which advance acts on after the scheduler has run. A scene can therefore ask for its
 * own replacement from an update without being taken down in the middle of it. Quitting works the
 * same way, through a flag that runFrame acts on near its end.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/InputDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Scheduler.h"

namespace dusk {

Director& Director::getInstance() {
    static Immortal<Director> instance;
    return *instance;
}

Director::Director() : input_(std::make_unique<InputDispatcher>()), scheduler_(std::make_unique<Scheduler>()) {}

Director::~Director() = default;

void Director::setView(std::unique_ptr<GLView> view) {
    view_ = std::move(view);
    // The design size may have been set before there was a view, so the stored one is passed on.
    setDesignSize(designSize_);
}

void Director::setDesignSize(Size size) {
    designSize_ = size;
    if (view_) view_->setDesignSize(size);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return logError("replaceScene: the scene is null");
    nextScene_ = scene;
}

void Director::fadeToScene(Scene* scene, float seconds) {
    if (!scene) return logError("fadeToScene: the scene is null");
    // A fade already under way is dropped here, together with its scene if that has not been
    // handed over yet.
    fade_ = std::make_unique<FadeTransition>(scene, seconds);
    input_->setEnabled(false);
}

void Director::runFrame() {
    const double now = clocks::monotonic();
    // lastFrameTime_ starts at 0, so the first difference is the whole clock reading;
    // nextStepIsZero_ keeps it from being played.
    runFrame(static_cast<float>(now - std::exchange(lastFrameTime_, now)));
}

void Director::runFrame(float dt) {
    if (ended_) return;
    readInput();
    // Checked after the input, because an event handler may just have stopped the animation or
    // asked to quit.
    if (animating_ && !endRequested_) {
        HttpClient::getInstance()->poll();
        advance(std::exchange(nextStepIsZero_, false) ? 0 : std::max(dt, 0.0f));
        drawScene();
    }
    // Comes before the drain, so that whatever the scene auto-releases on its way out is let go in
    // this same frame.
    if (endRequested_) shutDown();
    autoreleasePool::drain();
}

void Director::readInput() {
    using Kind = ViewEvent::Kind;
    while (const auto event = view_ ? view_->pollEvent() : std::nullopt) {
        switch (event->kind) {
            case Kind::touchBegan:
                // Only new touches depend on the animation; moves, ends and cancels are passed on
                // either way.
                if (animating_) input_->touchDown(event->finger, event->position);
                break;
            case Kind::touchMoved: input_->touchMove(event->finger, event->position); break;
            case Kind::touchEnded: input_->touchUp(event->finger, event->position); break;
            case Kind::touchCancelled: input_->touchCancel(event->finger); break;
            case Kind::back:
                input_->keyDown(KeyCode::back);
                input_->keyUp(KeyCode::back);
                break;
            default:
                if (viewEventHandler_) viewEventHandler_(*event);
        }
    }
}

void Director::advance(float dt) {
    deltaTime_ = dt;
    ++totalFrames_;
    scheduler_->runFrame(dt);
    if (fade_) {
        // The scene of the fade takes the place of one requested through replaceScene earlier in
        // this frame.
        if (const RefPtr<Scene> scene = fade_->advance(dt)) nextScene_ = scene;
        if (fade_->isDone()) fade_.reset();
        // Keeps input off on each frame of a fade and turns it on again in the frame that finishes
        // it.
        input_->setEnabled(!fade_);
    }
    if (nextScene_) enterNextScene();
}

void Director::enterNextScene() {
    // Emptied before any scene code runs, so a replaceScene called from onExit or onEnter is kept
    // for the next frame. The local reference keeps the scene alive meanwhile.
    const RefPtr<Scene> next = std::exchange(nextScene_, nullptr);
    // Replacing the running scene by itself does nothing: it neither exits nor enters again.
    if (next.get() == runningScene_.get()) return;
    leaveRunningScene();
    runningScene_ = next;
    next->onEnter();
    nextStepIsZero_ = true;
}

void Director::leaveRunningScene() {
    if (!runningScene_) return;
    runningScene_->onExit();
    runningScene_->cleanup();
    runningScene_ = nullptr;
}

void Director::drawScene() {
    if (!view_) return;
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(*view_);
    if (runningScene_) runningScene_->visit(renderer, Affine{});
    // Filled after the scene has been visited, so that the curtain lies on top of it.
    if (fade_) renderer.fillRect({Vec2{}, designSize_}, Affine{}, {0, 0, 0, fade_->curtainOpacity()});
    renderer.endFrame();
    view_->present();
}

void Director::stopAnimation() {
    animating_ = false;
    input_->cancelAllTouches();
}

void Director::startAnimation() {
    animating_ = true;
    nextStepIsZero_ = true;
}

void Director::shutDown() {
    leaveRunningScene();
    input_->cancelAllTouches();
    // Cleared after the scene has left, so a replacement requested from its onExit is dropped too.
    nextScene_ = nullptr;
    fade_.reset();
    ended_ = true;
}

}  // namespace dusk
