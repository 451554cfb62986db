/*
 * Takes the app through launch, background and return. Launch follows a fixed order: wiring, save
 * manager, director, random seed, consent check and then the first scene, so the factories and the
 * label ratio are in place before a scene is built. Going to the background halts animation and
 * sound before the enterCB listener hears of it.
 */
#include "app/GameApplication.h"

#include <algorithm>
#include <cstdint>

#include "app/Wiring.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/widgets/OutLineLabel.h"
#include "platform/consent/ConsentFlow.h"
#include "platform/consent/GdprManager.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

constexpr const char* windowTitle = "Duskreaver";
constexpr Size designSize{1200, 640};
constexpr double frameInterval = 1.0 / 60;
constexpr float largestLabelScale = 2;

// Keeps a view that already exists and opens a window only when there is none. The label ratio is
// the frame height over 640, capped at 2: a frame 960 high gives 1.5, and one 1440 high gives 2
// instead of 2.25. Without a view the ratio stays as it was.
void setUpDirector() {
    Director& director = Director::getInstance();
    if (!director.getView()) director.setView(GLView::openWindow(windowTitle, designSize));
    director.setDesignSize(designSize);
    director.setAnimationInterval(frameInterval);

    if (const GLView* view = director.getView()) {
        OutLineLabel::ResizeRatio = std::min(view->frameSize().height / designSize.height, largestLabelScale);
    }
}

}  // namespace

GameApplication::~GameApplication() {
    ZoAudioEngine::end();
}

void GameApplication::initGLContextAttrs() {
    GLView::setContextAttributes(
        {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0});
}

bool GameApplication::applicationDidFinishLaunching() {
    wireGame();
    GameDataManager::sharedManager();
    setUpDirector();
    // Every launch plays differently; a test freezes the clock to replay one.
    random::seed(static_cast<std::uint64_t>(clocks::wall()));
    GdprManager::getInstance()->checkGdprOn();

    ConsentFlow::changeScene(ConsentFlow::firstScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance().stopAnimation();
    ZoAudioEngine::sharedEngine()->pauseBackgroundMusic();
    ZoAudioEngine::sharedEngine()->stopAllEffects();
    // A copy, because the callback may detach itself.
    if (const auto callback = enterCB) callback();
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance().startAnimation();
    ZoAudioEngine::sharedEngine()->resumeBackgroundMusic();
}

void GameApplication::applicationScreenSizeChanged(int newWidth, int newHeight) {
    GLView* view = Director::getInstance().getView();
    const Size newSize{newWidth, newHeight};
    // Sizes below 1 and a repeat of the current size change nothing, so the host may report the
    // same size again.
    if (newWidth < 1 || newHeight < 1 || !view || view->frameSize() == newSize) return;

    view->setFrameSize(newSize);
    Director::getInstance().setDesignSize(designSize);
}

}  // namespace dusk
