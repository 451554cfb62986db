#pragma once

#include <string>

#include "data/stages/StageRecord.h"

namespace dusk {

class GameObject;

/// Sets battles up on the starter tables, in a game that `hubGame::load` has loaded. Free of the test framework, so
/// that benchmarks can use it too.
namespace battleGame {

/// Chooses a stage and requests its start, as the map does. Numbers count from 1.
void selectStage(int number, StageKind kind = StageKind::normal);
/// Keeps the stage's own monsters from coming. Call it once the stage is being played.
void stopSpawning();
/// Puts an object of the table on the field, at the hero's level. It marches on the other side's home.
GameObject& place(const std::string& name, float x, float y, int team = 1);
/// Gives the hero a spell of the book in one of his slots. Call it before `selectStage`.
void equipSpell(const std::string& name, int slot);
/// Takes all of an object's life.
void kill(GameObject& object);

}  // namespace battleGame
}  // namespace dusk
