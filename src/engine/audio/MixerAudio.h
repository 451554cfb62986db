#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace dusk {

/// Opens the sound card through SDL_mixer. Without one it logs why and answers null, and the game stays silent.
/// Only one such backend may exist at a time.
std::unique_ptr<Audio> openMixerAudio();

}  // namespace dusk
