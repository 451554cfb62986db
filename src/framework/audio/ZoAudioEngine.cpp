/*
 * Wraps the engine's `Audio` as one shared node and adds rules of its own for effects.
 * `sharedEngine` builds the node on first use, and a static reference keeps it until `end`. The
 * music calls go straight to `Audio`, while `playEffect` first checks a volume and a time that are
 * kept here. `preloadEffect` and `unloadEffect` share a set of file names, so that a file is
 * preloaded once until it is forgotten.
 */
#include "framework/audio/ZoAudioEngine.h"

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

namespace dusk {
namespace {

constexpr std::int64_t nanosecondsBetweenEffects = 25'000'000;

// This reference owns the engine independently of any scene, so the node survives while it has no
// parent.
RefPtr<ZoAudioEngine>& sharedInstance() {
    static Immortal<RefPtr<ZoAudioEngine>> instance;
    return *instance;
}

}  // namespace

ZoAudioEngine* ZoAudioEngine::sharedEngine() {
    auto& instance = sharedInstance();
    if (!instance) {
        instance = makeRef<ZoAudioEngine>();
        instance->init();
    }
    return instance;
}

// The node is detached while the static reference still holds it, and `Audio` ends last. A later
// `sharedEngine` call starts afresh, with effect volume 0 and no file noted as preloaded.
void ZoAudioEngine::end() {
    auto& instance = sharedInstance();
    if (!instance) return;
    instance->removeFromParent();
    instance.reset();
    Audio::end();
}

bool ZoAudioEngine::init() {
    // Counts as the time of a last effect, so the gap also applies right after creation.
    lastEffectTime_ = clocks::monotonicNanoseconds();
    return true;
}

void ZoAudioEngine::moveTo(Node* scene) {
    removeFromParent(false);
    scene->addChild(this);
}

void ZoAudioEngine::preloadBackgroundMusic(const std::string& file) {
    Audio::get().preloadMusic(file);
}

void ZoAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (isBackgroundMusicPlaying()) stopBackgroundMusic(true);
    Audio::get().playMusic(file, loop);
}

void ZoAudioEngine::stopBackgroundMusic(bool releaseData) {
    Audio::get().stopMusic(releaseData);
}
void ZoAudioEngine::pauseBackgroundMusic() {
    Audio::get().pauseMusic();
}
void ZoAudioEngine::resumeBackgroundMusic() {
    Audio::get().resumeMusic();
}
void ZoAudioEngine::rewindBackgroundMusic() {
    Audio::get().rewindMusic();
}
bool ZoAudioEngine::willPlayBackgroundMusic() const {
    return Audio::get().canPlayMusic();
}
bool ZoAudioEngine::isBackgroundMusicPlaying() const {
    return Audio::get().isMusicPlaying();
}
float ZoAudioEngine::getBackgroundMusicVolume() const {
    return Audio::get().musicVolume();
}
void ZoAudioEngine::setBackgroundMusicVolume(float volume) {
    Audio::get().setMusicVolume(volume);
}

float ZoAudioEngine::getEffectsVolume() const {
    return Audio::get().effectsVolume();
}

void ZoAudioEngine::setEffectsVolume(float volume) {
    effectVolume_ = volume;
    Audio::get().setEffectsVolume(volume);
}

Audio::SoundId ZoAudioEngine::playEffect(const std::string& file, bool loop) {
    // Tested before the clock is read, so a muted request does not move `lastEffectTime_`.
    if (effectVolume_ == 0) return Audio::noSound;

    // In whole nanoseconds from the clock itself: seconds in a double lose nanoseconds after weeks of uptime, and an
    // effect exactly the gap after the last one would then be lost to rounding.
    const std::int64_t now = clocks::monotonicNanoseconds();
    // A refused effect leaves `lastEffectTime_` alone. With effects asked for at 0, 10, 20 and 30
    // ms, the first and the last play; if refusals counted, a steady stream would stay silent.
    if (now - lastEffectTime_ < nanosecondsBetweenEffects) return Audio::noSound;
    lastEffectTime_ = now;
    return Audio::get().playEffect(file, loop);
}

void ZoAudioEngine::pauseEffect(Audio::SoundId id) {
    Audio::get().pauseEffect(id);
}
void ZoAudioEngine::pauseAllEffects() {
    Audio::get().pauseAllEffects();
}
void ZoAudioEngine::resumeEffect(Audio::SoundId id) {
    Audio::get().resumeEffect(id);
}
void ZoAudioEngine::resumeAllEffects() {
    Audio::get().resumeAllEffects();
}
void ZoAudioEngine::stopEffect(Audio::SoundId id) {
    Audio::get().stopEffect(id);
}
void ZoAudioEngine::stopAllEffects() {
    Audio::get().stopAllEffects();
}

void ZoAudioEngine::preloadEffect(const std::string& file) {
    // `insert` reports true only for a name that was not in the set yet.
    if (preloaded_.insert(file).second) Audio::get().preloadEffect(file);
}

void ZoAudioEngine::unloadEffect(const std::string& file) {
    preloaded_.erase(file);
}

}  // namespace dusk
