#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace dusk {

class FadeTransition;
class GLView;
class InputDispatcher;
class Scheduler;
struct ViewEvent;

/// Owns the view and the running scene, and runs the frames. There is one, for the life of the process.
///
/// A frame is: input, HTTP replies, actions, updates by rising priority, ticks, a pending scene replacement, drawing,
/// and last the auto-release pool. Without a view everything but input and drawing still runs.
class Director {
public:
    static Director& getInstance();
    Director();
    ~Director();

    GLView* getView() const { return view_.get(); }
    void setView(std::unique_ptr<GLView> view);
    /// The size that scenes are laid out in, stretched over the whole view. 1200 × 640 until it is set.
    Size getWinSize() const { return designSize_; }
    void setDesignSize(Size size);
    /// Receives the view's events other than touches and the back key: keys, minimising, restoring, closing.
    void setViewEventHandler(std::function<void(const ViewEvent&)> handler) { viewEventHandler_ = std::move(handler); }

    InputDispatcher& getInput() { return *input_; }
    Scheduler& getScheduler() { return *scheduler_; }

    /// Null until the first frame after the first `replaceScene`.
    Scene* getRunningScene() const { return runningScene_.get(); }
    /// Takes effect before this frame is drawn: the old scene exits and is cleaned up, then the new one enters.
    /// Of several requests in one frame the last holds; a null scene is logged and ignored.
    void replaceScene(Scene* scene);
    /// Fades to black over half of `seconds`, replaces the scene and fades back. Input is dropped meanwhile.
    void fadeToScene(Scene* scene, float seconds);
    bool isFading() const { return fade_ != nullptr; }

    /// One frame, with the time step taken from the monotonic clock. The step is 0 in the first frame after
    /// `startAnimation` and after a scene replacement, so that time spent away or loading is not played.
    /// While the animation is stopped it only reads the view's events.
    void runFrame();
    /// The same with a given time step.
    void runFrame(float dt);
    float getDeltaTime() const { return deltaTime_; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    /// Visits the running scene and shows the result, without letting time pass.
    void drawScene();

    /// The time that the frame loop should leave between frames, in seconds.
    double getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    /// Stopping also cancels the touches that are down.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    /// Asks to quit: this or the next frame takes the scene down, and from then on `hasEnded` is true.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }

private:
    void readInput();
    void advance(float dt);
    void enterNextScene();
    void leaveRunningScene();
    void shutDown();

    std::unique_ptr<GLView> view_;
    std::unique_ptr<InputDispatcher> input_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<FadeTransition> fade_;
    std::function<void(const ViewEvent&)> viewEventHandler_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;

    Size designSize_{1200, 640};
    double animationInterval_ = 1.0 / 60;
    double lastFrameTime_ = 0;
    float deltaTime_ = 0;
    std::uint64_t totalFrames_ = 0;
    bool nextStepIsZero_ = true;
    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace dusk
