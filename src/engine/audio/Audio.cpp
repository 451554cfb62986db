/*
 * Holds the one audio backend, and makes a silent one on demand when none is installed or null
 * was.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudio.h"

namespace dusk {
namespace {

std::unique_ptr<Audio> installed;

}  // namespace

Audio& Audio::get() {
    if (!installed) installed = std::make_unique<SilentAudio>();
    return *installed;
}

void Audio::install(std::unique_ptr<Audio> backend) {
    installed = std::move(backend);
}

void Audio::end() {
    installed.reset();
}

}  // namespace dusk
