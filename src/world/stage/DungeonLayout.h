#pragma once

namespace dusk {

class Stage;

/// Replaces the placements and triggers of a dungeon floor with new ones drawn from its plan: corrupt crystals, each of
/// which wakes more monsters when it falls, and a boss or a blood crystal as the kill target.
/// A pool that is empty, or an object that does not exist, is logged and left out.
void layOutDungeonFloor(Stage& floor);

}  // namespace dusk
