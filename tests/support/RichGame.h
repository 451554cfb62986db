#pragma once

#include "support/TestTables.h"
#include "world/hero/Inventory.h"

namespace dusk {

/// Tables with some of everything that a player can own, and as many stages as the game has. See RichGame.cpp.
TestTables richTables();

/// Turns a new game on those tables into one that has all a save can hold: items in the bag and on the hero, a set,
/// costumes, talents that grant spells, a party, an expedition under way, and progress in every kind of stage.
void playRichGame(int bagItems = Inventory::cellCount);

}  // namespace dusk
