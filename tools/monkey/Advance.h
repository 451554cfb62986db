#pragma once

#include <random>

namespace dusk::monkey {

/// Turns the live new game into one far along, as a long-time player has it: levels, money, a bag of items, some of
/// them worn, costumes, spells, companions in the party, and stages of every kind cleared. How far is chance.
void advanceGame(std::mt19937_64& chance);

}  // namespace dusk::monkey
