/*
 * Plays music and effects through SDL_mixer. `openMixerAudio` opens the device first and creates
 * the backend only if that worked, and the backend's destructor closes it again. Files are loaded
 * at their first use and kept in two caches, one for music and one for effects. Effects get ids of
 * their own, which `channelIds_` ties to the mixer channel that plays them.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace dusk {
namespace {

constexpr int sampleRate = 44100;
// About 23 ms of sound at this sample rate; a larger buffer would delay effects more.
constexpr int bufferFrames = 1024;
constexpr int channelCount = 24;
// SDL_mixer reads -1 as the first free channel when playing, and as all channels when pausing,
// resuming, halting or setting the volume.
constexpr int allChannels = -1;
constexpr int forever = -1;

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// Loaded files by name. A file that failed stays in as null, so it is tried and reported once.
template <class Sound>
using Cache = std::map<std::string, std::unique_ptr<Sound, MixerDeleter>>;

// The returned pointer stays owned by the cache and is null for a file that is missing or cannot
// be decoded.
template <class Sound>
Sound* fetch(Cache<Sound>& cache, const std::string& file, Sound* (*load)(const char* path)) {
    // The entry is made, as null, before loading is tried. That is how a failure gets remembered:
    // later calls find the entry and return here without a second report.
    const auto [entry, isNew] = cache.try_emplace(file);
    if (!isNew) return entry->second.get();

    const std::string path = files::assetPath(file);
    if (!files::exists(path)) {
        reportMissing("sound", file);
        return nullptr;
    }
    entry->second.reset(load(path.c_str()));
    if (!entry->second) logError("Cannot decode the sound {}: {}", file, Mix_GetError());
    return entry->second.get();
}

// Maps 0 to 1 onto SDL_mixer's whole steps from 0 to 128, dropping the fraction: 0.5 gives 64.
int toMixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

class MixerAudio final : public Audio {
public:
    MixerAudio() {
        Mix_AllocateChannels(channelCount);
        channelIds_.fill(noSound);
    }

    ~MixerAudio() override {
        // The sounds must be freed while the mixer is still open. Left to the members' own
        // destructors, that would happen after this body, when it is already closed.
        effects_.clear();
        tracks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& file) override { fetch(tracks_, file, Mix_LoadMUS); }

    void playMusic(const std::string& file, bool loop) override {
        Mix_HaltMusic();
        currentTrack_ = file;
        // The two play calls count differently: for music, 1 means played once; for a channel, the
        // number is that of extra repeats, so `playEffect` passes 0 for once.
        if (Mix_Music* track = fetch(tracks_, file, Mix_LoadMUS)) Mix_PlayMusic(track, loop ? forever : 1);
    }

    void stopMusic(bool releaseData) override {
        Mix_HaltMusic();
        const auto track = tracks_.find(currentTrack_);
        // A null entry is kept even when the data is to be released, since erasing it would have
        // the bad file tried and reported again.
        if (releaseData && track != tracks_.end() && track->second) tracks_.erase(track);
    }

    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void rewindMusic() override { Mix_RewindMusic(); }
    bool canPlayMusic() const override { return true; }
    // SDL_mixer counts paused music as playing, so the pause has to be asked for separately.
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    float musicVolume() const override { return musicVolume_; }

    void setMusicVolume(float volume) override {
        musicVolume_ = limitVolume(volume);
        Mix_VolumeMusic(toMixerVolume(musicVolume_));
    }

    void preloadEffect(const std::string& file) override { fetch(effects_, file, Mix_LoadWAV); }

    SoundId playEffect(const std::string& file, bool loop) override {
        Mix_Chunk* effect = fetch(effects_, file, Mix_LoadWAV);
        // The channel is -1 when the effect did not load or all 24 channels are busy; a new effect
        // does not push out an old one.
        const int channel = effect ? Mix_PlayChannel(allChannels, effect, loop ? forever : 0) : -1;
        // The new id replaces that of the channel's previous effect, which makes the old id stale.
        return channel < 0 ? noSound : channelIds_[channel] = nextId_++;
    }

    void pauseEffect(SoundId id) override { onChannelOf(id, Mix_Pause); }
    void resumeEffect(SoundId id) override { onChannelOf(id, Mix_Resume); }
    void stopEffect(SoundId id) override { onChannelOf(id, Mix_HaltChannel); }
    void pauseAllEffects() override { Mix_Pause(allChannels); }
    void resumeAllEffects() override { Mix_Resume(allChannels); }
    void stopAllEffects() override { Mix_HaltChannel(allChannels); }
    float effectsVolume() const override { return effectsVolume_; }

    void setEffectsVolume(float volume) override {
        effectsVolume_ = limitVolume(volume);
        Mix_Volume(allChannels, toMixerVolume(effectsVolume_));
    }

private:
    /// Channels are reused and ids are not, so a stale id never reaches a later effect.
    void onChannelOf(SoundId id, auto operation) {
        const auto found = std::ranges::find(channelIds_, id);
        // Channels that have not been used yet hold `noSound`, so without the first test that id
        // would match one of them.
        if (id != noSound && found != channelIds_.end()) operation(static_cast<int>(found - channelIds_.begin()));
    }

    Cache<Mix_Music> tracks_;
    Cache<Mix_Chunk> effects_;
    std::string currentTrack_;
    std::array<SoundId, channelCount> channelIds_;
    SoundId nextId_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace

std::unique_ptr<Audio> openMixerAudio() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Signals are the host's to handle.
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, bufferFrames) == 0) {
        return std::make_unique<MixerAudio>();
    }
    // The error is read before the subsystem is shut down, and covers both failures, as SDL_mixer
    // reports through SDL's error text.
    logInfo("Playing without sound: {}", SDL_GetError());
    // Undoes just what succeeded: the subsystem is closed only if it was started.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace dusk
