#pragma once

#include "data/stages/StageRecord.h"

namespace dusk {

class ExItem;
class GameObject;

/// Sets a game on the starter tables up for the hub. Free of the test framework, so that benchmarks can use it too.
/// It needs a `FakeJava`. The hub reads most of the game only when it is built, so change the game first.
namespace hubGame {

/// Loads the tables and slot 0: its saved game if there is one, else a new game.
void load();
GameObject& hero();
int gold();
int cash();

void setLevel(int level);
void setGold(int amount);
void setCash(int amount);
/// Puts the item with that place among all definitions into the bag.
ExItem* giveItem(int definition = 0);
/// Adds items of many kinds until the bag holds `count`.
void fillBag(int count);
void learnAllSpells();
/// Hires the first companions of the table for nothing.
void hireCompanions(int count);
/// Clears the first stages of a kind and opens the next.
void clearStages(StageKind kind, int count);
/// Level 35, rich, with items, spells, companions and progress of every kind.
void advance();

/// Marks every explanation of the hub and its pages as seen, or as not seen.
void setTutorialsSeen(bool seen);

}  // namespace hubGame
}  // namespace dusk
