#pragma once

#include "engine/audio/Audio.h"

namespace dusk {

/// The backend for a machine without a sound card. It keeps the volumes and the music's state, and reports missing
/// files, so the game behaves as it would with one.
class SilentAudio : public Audio {
public:
    void preloadMusic(const std::string& file) override { checkFile(file); }
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    void rewindMusic() override {}
    bool canPlayMusic() const override { return false; }
    bool isMusicPlaying() const override { return musicStarted_ && !musicPaused_; }
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override { checkFile(file); }
    SoundId playEffect(const std::string& file, bool loop) override;
    void pauseEffect(SoundId) override {}
    void resumeEffect(SoundId) override {}
    void stopEffect(SoundId) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    float effectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

protected:
    /// Whether the file exists; reports it when not.
    virtual bool checkFile(const std::string& file);

private:
    bool musicStarted_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    SoundId nextId_ = 0;
};

}  // namespace dusk
