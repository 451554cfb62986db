#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudio.h"

namespace dusk {

/// An audio backend that notes what is played.
class RecordingAudio : public SilentAudio {
public:
    /// Installs one, which lives until the audio ends. With `checksFiles`, a missing sound fails the test.
    static RecordingAudio& install(bool checksFiles = true) {
        auto backend = std::make_unique<RecordingAudio>();
        RecordingAudio& installed = *backend;
        installed.checksFiles_ = checksFiles;
        Audio::install(std::move(backend));
        return installed;
    }

    std::vector<std::string> effects;  ///< oldest first
    std::string music;                 ///< the track last started; empty once it is stopped

    void playMusic(const std::string& file, bool loop) override {
        music = file;
        SilentAudio::playMusic(file, loop);
    }

    void stopMusic(bool releaseData) override {
        music.clear();
        SilentAudio::stopMusic(releaseData);
    }

    SoundId playEffect(const std::string& file, bool loop) override {
        effects.push_back(file);
        return SilentAudio::playEffect(file, loop);
    }

private:
    bool checkFile(const std::string& file) override { return !checksFiles_ || SilentAudio::checkFile(file); }

    bool checksFiles_ = true;
};

}  // namespace dusk
