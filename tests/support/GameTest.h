#pragma once

#include <gtest/gtest.h>

#include "support/FakeJava.h"
#include "support/Player.h"
#include "support/RecordingAudio.h"

namespace dusk {

/// The whole game, started as the Java host starts it, with a fake Java side and a player in front of it. A scenario
/// with restarts makes one inside each `launch` (Launch.h).
///
/// Before `start`, a test may set `java.language` and `java.country` (English and the US, which meet no consent
/// screen) and put files into the writable folder.
struct WholeGame {
    /// Takes the scene down while the fakes still stand.
    ~WholeGame();

    /// Creates the application object, runs its launch step and plays the first frame.
    void start();
    static bool hasEnded();

    FakeJava java;
    RecordingAudio& audio = RecordingAudio::install();
    Player player;
};

/// A fixture for one run of the whole game.
class GameTest : public testing::Test, protected WholeGame {};

}  // namespace dusk
