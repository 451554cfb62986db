#pragma once

#include <memory>
#include <string>

namespace dusk {

/// One track of music and any number of overlapping effects, named by their files under the assets folder.
///
/// Volumes run from 0 to 1. A file that is missing or does not decode is logged once and plays as silence.
class Audio {
public:
    using SoundId = unsigned int;
    static constexpr SoundId noSound = static_cast<SoundId>(-1);

    /// The installed backend; a silent one until another is installed.
    static Audio& get();
    static void install(std::unique_ptr<Audio> backend);
    /// Stops everything and lets the backend go.
    static void end();

    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    /// Whether music can be heard on this machine at all.
    virtual bool canPlayMusic() const = 0;
    /// False while the music is stopped or paused.
    virtual bool isMusicPlaying() const = 0;
    virtual float musicVolume() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    /// Loads the file if need be. Answers `noSound` when nothing plays.
    virtual SoundId playEffect(const std::string& file, bool loop) = 0;
    /// These three ignore the id of an effect that has ended.
    virtual void pauseEffect(SoundId id) = 0;
    virtual void resumeEffect(SoundId id) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual float effectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

protected:
    static float limitVolume(float volume) { return volume > 1 ? 1 : volume > 0 ? volume : 0; }
};

}  // namespace dusk
