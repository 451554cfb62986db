#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace dusk {

/// The game's music and effects. Files are named in full, with their ".ogg".
///
/// No effect plays until a screen has set the effect volume above 0, nor within 25 ms of the previous effect, so
/// that a burst of hits in one frame makes one sound. It is a node that travels with the running scene, and it
/// stays alive between parents.
class ZoAudioEngine : public Node {
public:
    static ZoAudioEngine* sharedEngine();
    /// Lets the instance go, if there is one, and ends the engine's audio with it.
    static void end();

    bool init() override;
    /// Leaves the present parent, if any, for `scene`.
    void moveTo(Node* scene);

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic() const;
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);

    float getEffectsVolume() const;
    void setEffectsVolume(float volume);
    /// Answers `Audio::noSound` when the effect is refused.
    Audio::SoundId playEffect(const std::string& file, bool loop = false);
    void pauseEffect(Audio::SoundId id);
    void pauseAllEffects();
    void resumeEffect(Audio::SoundId id);
    void resumeAllEffects();
    void stopEffect(Audio::SoundId id);
    void stopAllEffects();
    /// Does nothing for a file that is preloaded already.
    void preloadEffect(const std::string& file);
    /// Forgets that the file was preloaded; an effect that is playing plays on.
    void unloadEffect(const std::string& file);

private:
    std::set<std::string> preloaded_;
    float effectVolume_ = 0;
    std::int64_t lastEffectTime_ = 0;  ///< Monotonic nanoseconds.
};

}  // namespace dusk
