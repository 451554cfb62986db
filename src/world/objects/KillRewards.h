#pragma once

namespace dusk {

class GameObject;

/// Gives a living hero the experience for a dead foe and, when he struck the blow himself, the chance of an item.
/// A stage level without a drop group drops nothing.
void grantKillRewards(const GameObject& victim, const GameObject* attacker);

}  // namespace dusk
