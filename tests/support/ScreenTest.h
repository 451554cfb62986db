#pragma once

#include <gtest/gtest.h>

#include "support/FakeJava.h"
#include "support/Player.h"
#include "support/RecordingAudio.h"

namespace dusk {

/// The engine running offscreen with the built texts, the common sheet, a fake Java side and sounds that are noted
/// instead of played. No other table is loaded: a fixture that needs them derives from this one.
class ScreenTest : public testing::Test {
public:
    static constexpr const char* languages[] = {"ko", "en", "ja", "zhs", "zht", "de", "es", "fr", "pt"};

protected:
    ScreenTest();
    /// Takes the scene down while the fakes still stand.
    void TearDown() override;

    /// For what is built from now on.
    void setLanguage(const std::string& code);

    FakeJava java;
    RecordingAudio& audio = RecordingAudio::install();
    Player player;
};

}  // namespace dusk
