#include "autoplay/Pilot.h"

#include <algorithm>
#include <cmath>

#include "data/skills/HeroSkill.h"
#include "engine/core/Geometry.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/skills/ExBaseSkill.h"
#include "world/stage/Stage.h"

namespace dusk::autoplay {
namespace {

constexpr float reactionTime = 0.25f;

// In pixels.
constexpr float castingDistance = 340;
constexpr float closeEnough = 40;
/// How far to the side a foe may be for a spell that goes straight ahead.
constexpr float laneHalfWidth = 90;
constexpr float waitingX = 600;
/// Unless he has to hunt something down, he stays with his companions and lets the foes come.
constexpr float frontLineX = 800;

/// With less of his life than this, he backs away from a foe that is upon him.
constexpr float cautiousLifeRate = 0.5f;
constexpr float dangerDistance = 160;
/// With less than this, he leaves the fight until he has recovered.
constexpr float desperateLifeRate = 0.3f;
constexpr float safeDistance = 600;
/// Mana that the greater spells leave for the first one.
constexpr float manaReserve = 5;

}  // namespace

void Pilot::update() {
    const std::optional<Thumbs> thumbs = decide();
    if (!thumbs) return;
    GameObject& hero = *world_.hero;
    hero.currentSkill = world_.pressedSkill = thumbs->spell;
    hero.padActive = thumbs->padAngle.has_value();
    hero.padAngle = thumbs->padAngle.value_or(hero.padAngle);
    hero.defendPressed = hero.padActive && std::abs(hero.padAngle) > pi / 2 && hero.checkCanBlockDefense();
}

std::optional<Pilot::Thumbs> Pilot::decide() {
    GameObject& hero = *world_.hero;
    if (world_.gameTime < nextDecisionTime_ || !hero.isAlive()) return std::nullopt;
    nextDecisionTime_ = world_.gameTime + reactionTime;

    const GameObject* foe = chooseFoe();
    Thumbs thumbs{.spell = hero.currentSkill};
    if (foe && !thumbs.spell) thumbs.spell = chooseSpell(*foe);
    thumbs.padAngle = steer(foe, thumbs.spell);
    return thumbs;
}

GameObject* Pilot::chooseFoe() const {
    GameObject* nearest = nullptr;
    for (auto& [id, object] : world_.objects) {
        if (object.isProjectile() || !object.isAlive() || object.onPlayerTeam()) continue;
        if (!nearest || object.stat(Stat::x) < nearest->stat(Stat::x)) nearest = &object;
    }
    return nearest;
}

/// The later slots hold the greater spells.
ExBaseSkill* Pilot::chooseSpell(const GameObject& foe) const {
    GameObject& hero = *world_.hero;
    for (int slot = GameObject::spellSlotCount - 1; slot >= 0; --slot) {
        ExBaseSkill* spell = hero.spellSlots[slot] ? hero.findBaseSkill(hero.spellSlots[slot]->skill) : nullptr;
        if (!spell || spell->nowActivate() || !hero.checkGlobalCoolTime(spell)) continue;

        const float manaNeeded = hero.getSkillManaDemand(spell->rank) + (slot > 0 ? manaReserve : 0);
        if (manaNeeded <= hero.stat(Stat::mana) && wouldHit(*spell, foe)) return spell;
    }
    return nullptr;
}

bool Pilot::wouldHit(const ExBaseSkill& spell, const GameObject& foe) const {
    GameObject* hero = world_.hero;
    if (spell.rank.rangeType == Range::me) return hero->getDistance(&foe) < 2 * castingDistance;
    if (spell.rank.rangeType == Range::position) {
        const float reach = spell.rank.getSkillElementValue(SkillElement::range, hero) * field::rangeUnit;
        const float ahead = foe.stat(Stat::x) - hero->stat(Stat::x);
        return ahead > 0 && ahead < reach + laneHalfWidth &&
               std::abs(foe.stat(Stat::y) - hero->stat(Stat::y)) < laneHalfWidth;
    }
    ObjectList found;
    world_.searchSkillTarget(hero, hero, &spell, found, true, nullptr, false, false);
    return !found.empty();
}

std::optional<float> Pilot::steer(const GameObject* foe, const ExBaseSkill* spell) const {
    const GameObject& hero = *world_.hero;
    if (spell && spell->rank.activeType == ActiveType::channeling) return std::nullopt;
    if (!foe) return walkToward(waitingX, field::heroReviveY);

    const float distance = hero.getDistance(foe);
    const bool isBehind = foe->stat(Stat::x) < hero.stat(Stat::x) - closeEnough;
    const bool isPressed = distance < dangerDistance && hero.stat(Stat::lifeRate) < cautiousLifeRate;
    const bool flees = hero.stat(Stat::lifeRate) < desperateLifeRate;
    if (distance > castingDistance || isBehind || isPressed || flees) {
        const Stage& stage = *world_.currentStage.stage;
        // Never short of the home margin, however short the stage.
        const float farthestX =
            std::max(stage.victory == VictoryCondition::kill ? stage.length : frontLineX, field::homeMargin);
        const float x = foe->stat(Stat::x) - (flees ? safeDistance : castingDistance - closeEnough);
        return walkToward(std::clamp(x, field::homeMargin, farthestX), foe->stat(Stat::y));
    }
    return std::nullopt;
}

std::optional<float> Pilot::walkToward(float x, float y) const {
    const GameObject& hero = *world_.hero;
    if (hero.getDistance(x, y) < closeEnough) return std::nullopt;
    return std::atan2(y - hero.stat(Stat::y), x - hero.stat(Stat::x));
}

}  // namespace dusk::autoplay
