#pragma once

#include <string>

namespace dusk::monkey {

/// What must hold at every moment of play. Each answers the fault it sees, or nothing.

/// Neither gold nor cash below zero.
std::string checkBalances();
/// Each of the hero's items in exactly one place, every place holding one of his items.
std::string checkItems();
/// Every item that exists is the hero's; for moments when no screen holds one out to him.
std::string checkNoStrayItems();

/// The current slot's game as the save would store it, without the time of play.
std::string savedGame();
/// Writes the live game, reads the file back into a fresh slot, and compares.
std::string checkSaveFile();
/// The differences between two saved games, key by key.
std::string differences(const std::string& before, const std::string& after);

}  // namespace dusk::monkey
