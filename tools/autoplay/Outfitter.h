#pragma once

namespace dusk {
class Stage;
}

/// What a player does in the hub.
namespace dusk::autoplay {

/// Starts a new game with the player whom one would expect at a stage: of its level, with the spells and companions
/// that the normal stages before it give, and with ranks and gear that grow with the level. He has bought nobody and
/// nothing.
void becomeExpectedPlayer(const Stage& stage);

/// Wears the best items and sells the others, spends gold on spell ranks and points on talents, and picks the spells
/// and the party.
void spendEarnings();

}  // namespace dusk::autoplay
