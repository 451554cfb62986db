#pragma once

#include "assetpack/sound/Score.h"

namespace dusk::pack {

/// The score as mono samples whose loudest is at the score's peak, so that nothing clips.
/// Throws std::runtime_error when it is silent.
std::vector<float> synthesise(const Score& score);

}  // namespace dusk::pack
