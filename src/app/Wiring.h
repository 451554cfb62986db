#pragma once

namespace dusk {

/// Fills every seam through which a lower layer reaches a higher one. It is the first step of the launch, and no
/// other place knows all the layers.
void wireGame();

}  // namespace dusk
