#pragma once

#include <functional>

namespace dusk {

/// The slot for the one callback that runs when the app goes to the background. The battle scene fills it to open
/// its menu; the application object owns the slot and serves it.
class BackgroundCallback {
public:
    /// The application object's slot, or null when there is no such object (in a test of one screen).
    static BackgroundCallback* getInstance();

    void detachEnterCB() { enterCB = nullptr; }

    std::function<void()> enterCB;

protected:
    BackgroundCallback() = default;
    ~BackgroundCallback() = default;
};

}  // namespace dusk
