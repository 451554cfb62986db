#pragma once

#include <functional>

namespace dusk {

/// Fills the seams through which the lower layers reach the rules. Call it once, before the tables are loaded.
///
/// From then on `DataReader::loadData` builds the stage lists, companions and talents and ends with a new hero, and
/// the `GameContext` answers with the save slot, the game clock and the worn costume.
///
/// `heroIsInPlay` tells whether the hub or a battle is showing, where a purchase goes straight to the live hero.
/// Without it, purchases are credited to the slot's file.
void connectRules(std::function<bool()> heroIsInPlay = {});

}  // namespace dusk
