/*
 * Answers what the hub shows about a hero's spell: its current and next rank, whether the upgrade
 * can be paid, and the texts for effect, cooldown and unlocking. The functions change nothing and
 * keep nothing. Most of them start from currentRank, which turns any level into a valid rank.
 * Values are computed with the hero in every role, so they follow his present stats.
 */
#include "hub/spells/SpellDetails.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/skills/SkillEffect.h"
#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

constexpr int stagesPerWorld = 12;

// The spells whose description has a place for a number, by what that number is.
constexpr std::string_view showingStrength[] = {
    "sDarkBolt",     "sBloodCurse", "sDarkBlast", "sFeedBlood", "sBloodImpalement", "sAoeKnockback", "sBlink",
    "sBloodBarrage", "sDarkWave1",  "sDarkWave2", "sDarkWave3", "sDarkBall1",       "sDarkBall2",    "sDarkBall3",
    "sDarkWall1",    "sDarkWall2",  "sDarkWall3", "sGrudge",    "sArcaneBarrage"};
constexpr std::string_view showingDuration[] = {"sFearRoar", "sHide", "sOverawe"};
constexpr std::string_view showingChildStrength = "sDarkGround";

const BaseSkillRank* firstChildRank(const BaseSkillRank& rank) {
    const BaseSkillRank* first = nullptr;
    // forEach visits every child, so the test on `first` keeps later skills from replacing it. The
    // result is null when no child is a skill.
    rank.childSkills.forEach([&](auto, const ChildSkill& child) {
        if (!first && child.isSkill()) first = &child.skill->ranks.front();
    });
    return first;
}

/// The rank for that level of the first effect, or that effect's first rank. Null without effects.
const SkillEffectRank* firstEffectAt(const BaseSkillRank* rank, int level) {
    if (!rank || rank->effects.empty()) return nullptr;

    const auto& ranks = rank->effects.front()->ranks;
    // A level outside the list falls back to the first rank, not to the nearest one: with 3 ranks,
    // level 5 gives rank 1.
    return level >= 1 && level <= std::ssize(ranks) ? &ranks[level - 1] : &ranks.front();
}

}  // namespace

const BaseSkillRank& currentRank(const HeroSkill& spell) {
    const auto& ranks = spell.skill->ranks;
    // Level 0 gives the first rank and a level past the end the last. The skill must have at least
    // one rank, or the clamp has no valid range.
    return ranks[std::clamp(spell.level, 1, static_cast<int>(ranks.size())) - 1];
}

const BaseSkillRank* nextRank(const HeroSkill& spell) {
    const BaseSkillRank& current = currentRank(spell);
    // The ranks lie side by side, so the next one is a step of the pointer. The last rank is
    // recognised by its address, which also covers levels above the maximum.
    return &current == &spell.skill->ranks.back() ? nullptr : &current + 1;
}

bool canAffordUpgrade(const HeroSkill& spell, const GameObject& hero) {
    const BaseSkillRank* next = nextRank(spell);
    // The price stands on the rank to be reached, not on the current one, and that rank also tells
    // whether gold or cash is due. `next` is tested first because it is null at the top rank.
    return spell.owned && next &&
           hero.stat(next->selectUpgradePrise(Stat::gold, Stat::cash)) >= static_cast<float>(next->getUpgradePrise());
}

bool sitsInSlot(const HeroSkill& spell) {
    return spell.equippedSlot >= 0 && spell.equippedSlot < GameObject::spellSlotCount;
}

std::string spellDescription(const HeroSkill& spell, const GameObject& hero) {
    const BaseSkillRank& rank = currentRank(spell);
    const std::string text = localized(rank.descriptionId);
    const std::string& key = spell.skill->name;
    const bool duration = std::ranges::count(showingDuration, key) > 0;
    const bool ofChild = key == showingChildStrength;
    // Other descriptions have no place for a number and are returned unformatted.
    if (!duration && !ofChild && std::ranges::count(showingStrength, key) == 0) return text;

    // For a child skill its first rank is used, but the spell's level still picks the rank of the
    // effect within it.
    const SkillEffectRank* effect = firstEffectAt(ofChild ? firstChildRank(rank) : &rank, spell.level);
    if (!effect) return formatText(text, 0);
    return formatText(text, toInt(duration ? effect->getElementValue(Element::durationTime, &hero, &hero, &hero)
                                           : effect->getAverageValue(&hero, &hero, &hero)));
}

std::string spellCoolDownText(const HeroSkill& spell, const GameObject& hero) {
    const int seconds = toInt(currentRank(spell).getSkillElementValue(SkillElement::coolTime, &hero, &hero, &hero));
    // No line at all for a cooldown under one second.
    return seconds < 1 ? "" : fmt::format("{} {}{}", localized("g_coolTime"), seconds, localized("g_secound"));
}

std::string spellUnlockText(const HeroSkill& spell) {
    const std::string& textId = currentRank(spell).unlockTextId;
    if (spell.owned || textId.empty()) return {};

    // Stages are numbered on through the worlds from 1. Stage 15 has index 14, which gives world
    // 14 / 12 + 1 = 2 and stage 14 % 12 + 1 = 3. A reward stage of 0 is treated as the first. The
    // text comes from the current rank, but the stage from the first.
    const int stageIndex = std::max(spell.skill->ranks.front().rewardStage - 1, 0);
    return formatText(localized(textId), stageIndex / stagesPerWorld + 1, stageIndex % stagesPerWorld + 1);
}

}  // namespace dusk
