#pragma once

namespace dusk {

/// Moves (x, y) from a summoner of that team and size to where its summon number `index` appears, within the field.
/// An index of -1, for a lone summon, or beyond the six places of the ring means straight ahead.
void getSummonPosition(int index, int team, float size, float& x, float& y);

}  // namespace dusk
