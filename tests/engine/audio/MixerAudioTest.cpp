/*
 * Plays sounds through a real mixer, using files that the tests write into the writable directory.
 * Music and effects are checked through what the mixer reports, and failures through the log. The
 * last test changes the environment of the whole process, so tests that need a working mixer have
 * to run before it.
 */
#include "engine/audio/MixerAudio.h"

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

using namespace std::string_literals;

std::string writeFile(std::string_view name, const std::string& bytes) {
    files::writeSafely(files::writablePath(name), bytes);
    return files::writablePath(name);
}

/// 256 samples of 8-bit mono silence.
const std::string wave = "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\1\0\0"s +
                         std::string(256, '\x80');

TEST(MixerAudio, PlaysPausesAndStops) {
    const auto audio = openMixerAudio();
    ASSERT_TRUE(audio);
    const std::string sound = writeFile("sound.wav", wave);

    audio->playMusic(sound, true);
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic(sound, true);
    EXPECT_TRUE(audio->isMusicPlaying()) << "A new track does not inherit the pause";
    audio->stopMusic(true);
    EXPECT_FALSE(audio->isMusicPlaying());

    const Audio::SoundId first = audio->playEffect(sound, true);
    ASSERT_NE(first, Audio::noSound);
    // Fills the mixer until it has no channel left. This ends because the effects keep their
    // channels; if they gave them back, the loop would go on.
    while (audio->playEffect(sound, true) != Audio::noSound) {
    }
    audio->stopEffect(first);
    EXPECT_NE(audio->playEffect(sound, true), Audio::noSound);
    // The channel that first once had now belongs to the newer effect, which this second stop must
    // leave alone.
    audio->stopEffect(first);
    EXPECT_EQ(audio->playEffect(sound, true), Audio::noSound) << "A stale id frees no channel";
}

TEST(MixerAudio, ReportsABadFileOnce) {
    const auto audio = openMixerAudio();
    const std::string broken = writeFile("broken.ogg", "OggS and then nothing of the kind");
    // Both files are tried twice below, yet a single message for each is expected.
    LogCapture log;

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(audio->playEffect(broken, false), Audio::noSound);
        audio->playMusic("absent.ogg", true);
    }
    EXPECT_EQ(log.count("broken.ogg"), 1);
    EXPECT_EQ(log.count("absent.ogg"), 1);
}

TEST(MixerAudio, IsNotOpenedWithoutASoundCard) {
    // The variable is read when audio is opened, and it stays set after this test.
    setenv("SDL_AUDIODRIVER", "no-such-driver", true);
    EXPECT_FALSE(openMixerAudio());
}

}  // namespace
}  // namespace dusk
