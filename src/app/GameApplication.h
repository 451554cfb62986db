#pragma once

#include "engine/app/Application.h"
#include "platform/BackgroundCallback.h"

namespace dusk {

/// The application object: it launches the game and looks after it while the app is in the background.
///
/// No hook fails. When no window can be opened the launch still runs, and the host finds the director without a view.
class GameApplication : public Application, public BackgroundCallback {
public:
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
    void applicationScreenSizeChanged(int newWidth, int newHeight) override;
};

}  // namespace dusk
