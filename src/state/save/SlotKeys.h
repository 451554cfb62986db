/*
 * Fixes the texts under which a game is written to a slot and found again. `capture`, `isLoadable`
 * and the restore functions all go through these constants, so a renamed constant is harmless, but
 * a changed text cuts off the value in slots already saved. Several constants serve more than one
 * kind of entry, each time in a dictionary of its own.
 */
#pragma once

/// The keys of a save slot's dictionary. Every leaf is a text; flags are "0" and "1".
namespace dusk::slotKey {

constexpr const char* made = "bMade";
constexpr const char* level = "level";  ///< Also of a companion, as is the next.
constexpr const char* exp = "exp";
constexpr const char* gold = "gold";
constexpr const char* cash = "cash";
constexpr const char* rewardTime = "rewardTime";
constexpr const char* lastPlayDate = "lastPlayDate";
constexpr const char* lastPlayTime = "lastPlayTime";

// Shared by several kinds of entry.
constexpr const char* purchased = "bPurchased";
constexpr const char* unlocked = "bUnlocked";
// The spell slot of a skill, or the party place of a companion.
constexpr const char* equippedIndex = "equippedIdx";
constexpr const char* statName = "statName";
constexpr const char* statValue = "statValue";

constexpr const char* costumes = "costume";
constexpr const char* costumeName = "aniName";
constexpr const char* costumeWorn = "bEquipped";
// A count, not a flag, as is `seenOptionCount`.
constexpr const char* seenBonusCount = "beforeEffectCount";
constexpr const char* costumeBonuses = "cosEffect";
constexpr const char* bonusName = "cosEffectName";
constexpr const char* bonusValue = "cosEffectValue";

constexpr const char* items = "item";
constexpr const char* itemId = "itemId";
// The item's whole level, not its bonus over the definition.
constexpr const char* itemLevel = "reqLev";
constexpr const char* enchantName = "enchantStr";
// Also written for worn items; `itemState` tells them apart.
constexpr const char* itemCell = "inventoryIdx";
constexpr const char* itemState = "itemState";
constexpr const char* enchants = "enchant";
constexpr const char* enchantGroup = "enchantGroup";
constexpr const char* enchantType = "enchantType";
constexpr const char* enchantStats = "enchantStat";
constexpr const char* itemStats = "stat";

constexpr const char* skills = "skill";
constexpr const char* skillId = "skillId";
constexpr const char* skillRank = "skillRank";

constexpr const char* partySize = "nowEquippedHireMax";
constexpr const char* companions = "hiredMan";
constexpr const char* companionId = "hiredManId";
// A list that each companion must have, or the slot is not loadable.
constexpr const char* rolledValues = "reforgeArray";
constexpr const char* seenOptionCount = "beforeSkillCount";
constexpr const char* onExpedition = "isLeaveExpd";

constexpr const char* talents = "talent";
constexpr const char* talentId = "talentId";

constexpr const char* stages = "stage";
constexpr const char* dungeonFloors = "dungeonStage";
constexpr const char* defenceStages = "defenceStage";
constexpr const char* stageState = "stageState";
constexpr const char* continuePoints = "dungeonContinueIdx";
constexpr const char* continuePoint = "continueIdx";
// Counts stages from 1, with 0 for none; the same goes for `bestDefence`.
constexpr const char* bestDungeon = "mostHighDunStage";
// An index from 0, or `World::noStage`, as are `lastDefence` and each `continuePoint`.
constexpr const char* dungeonFloor = "dungeonContinueStageIdx";
constexpr const char* selectedStageKind = "selectedStageType";
// Counts from 1, and is absent when no stage was selected.
constexpr const char* selectedStageNumber = "selectedStageNum";
constexpr const char* lastDefence = "defenceStageIdx";
constexpr const char* bestDefence = "mostHighDefStage";

constexpr const char* expeditions = "expd";
constexpr const char* expeditionArea = "expdType";
constexpr const char* finishTime = "finishTime";
constexpr const char* expeditionState = "process";
// Bare numbers of `Expd::Type`.
constexpr const char* synergies = "synergyExpdArray";
// Bare companion ids, the same texts as under `companionId`.
constexpr const char* expeditionParty = "hireMan";

}  // namespace dusk::slotKey
