#include "Thumbs.h"

#include <cmath>

#include "data/skills/HeroSkill.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr int padFinger = 0;
constexpr int spellFinger = 1;
/// How far the finger goes from where it pressed the pad; the knob follows it up to its edge.
constexpr float padStroke = 60;
/// A smaller turn is not worth lifting the finger for.
constexpr float slightTurn = 0.05f;

}  // namespace

Thumbs::Thumbs(Player& player) : player_(player), pilot_(*World::get()) {}

void Thumbs::play() {
    if (const std::optional<autoplay::Pilot::Thumbs> decision = pilot_.decide()) {
        holdSpell(decision->spell);
        pointPad(decision->padAngle);
    }
    player_.frames();
}

void Thumbs::letGo() {
    holdSpell(nullptr);
    pointPad(std::nullopt);
}

void Thumbs::holdSpell(const ExBaseSkill* spell) {
    GameObject& hero = *World::get()->hero;
    std::optional<int> slot;
    for (int i = 0; spell && i < GameObject::spellSlotCount; ++i) {
        if (hero.spellSlots[i] && hero.findBaseSkill(hero.spellSlots[i]->skill) == spell) slot = i;
    }
    if (slot == heldSlot_) return;
    if (heldSlot_) player_.release(spellFinger);
    heldSlot_ = slot;
    if (heldSlot_) player_.press(spellButton(*heldSlot_), spellFinger);
}

/// The pad floats: it comes to where a finger lands, and steers by the way the finger has moved since.
void Thumbs::pointPad(std::optional<float> angle) {
    if (angle && padAngle_ && std::abs(*angle - *padAngle_) < slightTurn) return;
    if (!angle && !padAngle_) return;
    if (padAngle_) player_.release(padFinger);
    padAngle_ = angle;
    if (!padAngle_) return;
    player_.press(padCenter, padFinger);
    player_.moveTo(padCenter + Vec2::fromAngle(*padAngle_) * padStroke, padFinger);
}

}  // namespace dusk
