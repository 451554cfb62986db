#include "assetpack/Steps.h"

namespace dusk::pack {

void planAssets([[maybe_unused]] const Content& content, [[maybe_unused]] Build& build) {}

}  // namespace dusk::pack
