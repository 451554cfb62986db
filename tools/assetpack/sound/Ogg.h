#pragma once

#include <string>
#include <vector>

namespace dusk::pack {

/// Mono samples as an Ogg Vorbis file; the same samples always give the same bytes. Throws when the encoder fails.
std::string encodeOgg(const std::vector<float>& samples, int sampleRate);

}  // namespace dusk::pack
