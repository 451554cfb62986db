#pragma once

#include <string>

namespace dusk {

class GameObject;
struct BaseSkillRank;
struct HeroSkill;

// What the spells page and its icons say about an entry of the spell book, which must have a skill.

/// A level that the skill lacks counts as the nearest one.
const BaseSkillRank& currentRank(const HeroSkill& spell);
/// Null at the last rank.
const BaseSkillRank* nextRank(const HeroSkill& spell);
/// Whether it is learned, has a next rank, and the hero has that rank's price.
bool canAffordUpgrade(const HeroSkill& spell, const GameObject& hero);
/// Whether it is in the equipped row.
bool sitsInSlot(const HeroSkill& spell);

/// With the strength or duration that the spell has for this hero, where the text has a place for it.
std::string spellDescription(const HeroSkill& spell, const GameObject& hero);
/// Empty for less than a second.
std::string spellCoolDownText(const HeroSkill& spell, const GameObject& hero);
/// Which stage grants it. Empty once it is learned.
std::string spellUnlockText(const HeroSkill& spell);

}  // namespace dusk
