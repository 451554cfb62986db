#pragma once

#include <string>

namespace dusk {

/// Loads the sheets of the view, the HUD and its popups, with that of the costume that the hero wears.
void loadBattleSheets();

/// Loads "NAME.plist" or, when there is none, "NAME_1.plist", "NAME_2.plist" and so on up to the first gap.
void loadBackgroundSheets(const std::string& name);

}  // namespace dusk
