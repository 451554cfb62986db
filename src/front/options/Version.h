#pragma once

namespace dusk {

/// The game's version as the options show it.
inline constexpr const char* versionText = "1.2.0 Ver";

}  // namespace dusk
