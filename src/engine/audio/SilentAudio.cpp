/*
 * Keeps up the state of an audio backend without making a sound; starting music or an effect
 * depends on whether its file exists.
 */
#include "engine/audio/SilentAudio.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace dusk {

void SilentAudio::playMusic(const std::string& file, bool) {
    musicStarted_ = checkFile(file);
    // A new track starts unpaused, even if the one before it was paused.
    musicPaused_ = false;
}

void SilentAudio::stopMusic(bool) {
    musicStarted_ = false;
}

void SilentAudio::setMusicVolume(float volume) {
    musicVolume_ = limitVolume(volume);
}

Audio::SoundId SilentAudio::playEffect(const std::string& file, bool) {
    // Ids count up from 0, and a missing file uses none up.
    return checkFile(file) ? nextId_++ : noSound;
}

void SilentAudio::setEffectsVolume(float volume) {
    effectsVolume_ = limitVolume(volume);
}

bool SilentAudio::checkFile(const std::string& file) {
    if (files::exists(files::assetPath(file))) return true;
    reportMissing("sound", file);
    return false;
}

}  // namespace dusk
