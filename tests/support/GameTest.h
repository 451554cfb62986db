#pragma once

#include <gtest/gtest.h>

#include "support/FakeJava.h"
#include "support/Player.h"
#include "support/RecordingAudio.h"

namespace dusk {

/// The whole game, launched as the Java host launches it, with a fake Java side and a player in front of it.
///
/// Before `launch`, a test may set `java.language` and `java.country` (English and the US, which meet no consent
/// screen) and put files into the writable folder.
class GameTest : public testing::Test {
protected:
    /// Creates the application object, starts it and plays the first frame.
    void launch();
    static bool hasEnded();

    FakeJava java;
    RecordingAudio& audio = RecordingAudio::install();
    Player player;
};

}  // namespace dusk
