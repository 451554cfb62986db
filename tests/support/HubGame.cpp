/*
 * Loads the game's data and save slot 0, then writes progress straight into the hero and the
 * managers, so that a test can begin deep into a game without playing up to that point. `load`
 * must come before the helpers that use the hero, items, spells, companions or stages. `advance`
 * combines the single setters into one well-developed state.
 */
#include "support/HubGame.h"

#include <iterator>

#include "data/DataReader.h"
#include "data/items/Item.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Saturate.h"
#include "framework/settings/WyStandardUserDefaults.h"
#include "state/Rules.h"
#include "state/companions/HiredManManager.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk::hubGame {

void load() {
    connectRules([] { return true; });
    DataReader::loadData();
    GameDataManager::sharedManager()->selectSlot(0);
    GameDataManager::sharedManager()->loadDictToGame();
}

GameObject& hero() {
    return *World::get()->hero;
}

int gold() {
    return toInt(hero().stat(Stat::gold));
}

int cash() {
    return toInt(hero().stat(Stat::cash));
}

void setLevel(int level) {
    hero().calcLevelChange(level, 0);
}

void setGold(int amount) {
    hero().setStat(Stat::gold, static_cast<float>(amount));
}

void setCash(int amount) {
    hero().setStat(Stat::cash, static_cast<float>(amount));
}

ExItem* giveItem(int definition) {
    // The number wraps around the item map: with 200 items, 205 picks the one at index 5. The map
    // must not be empty, as its size is the divisor.
    const auto found = std::next(Item::allItemMap.begin(), definition % std::ssize(Item::allItemMap));
    int soldGold = 0;
    return hero().getItem(&found->second, hero().level(), soldGold);
}

void fillBag(int count) {
    constexpr int stride = 11;
    // Existing items count towards the total. A bag of 5 filled to 8 is given definitions 55, 66
    // and 77, so the items are spread over the map and are not neighbours.
    for (int held = hero().inventory.bagCount(); held < count; ++held) giveItem(held * stride);
}

void learnAllSpells() {
    for (HeroSkill& spell : HeroSkill::heroSkillList) spell.owned = true;
}

void hireCompanions(int count) {
    HiredManManager& manager = HiredManManager::get();
    // A count beyond the list throws from `at`.
    for (int index = 0; index < count; ++index) manager.setUnlocked(&manager.companions().at(index));
}

void clearStages(StageKind kind, int count) {
    std::vector<Stage>& stages = StageManager::get()->stagesOf(kind);
    for (int index = 0; index < count; ++index) stages.at(index).progress = StageProgress::cleared;
    // The stage after the last cleared one becomes playable: a count of 40 clears indices 0 to 39
    // and opens 40. When every stage is cleared there is none to open. Stages further on keep
    // their progress.
    if (count < std::ssize(stages)) stages[count].progress = StageProgress::open;
}

void advance() {
    // The level is set before the bag is filled, because giveItem passes the hero's current level
    // on with each item.
    setLevel(35);
    setGold(250'000);
    setCash(4'000);
    fillBag(30);
    learnAllSpells();
    hireCompanions(6);
    clearStages(StageKind::normal, 40);
    clearStages(StageKind::dungeon, 20);
    clearStages(StageKind::defence, 3);
}

// Passing false marks the same tutorials as unseen again.
void setTutorialsSeen(bool seen) {
    for (const char* key : {"1stageEndTuto", "2stageEndTuto", "5stageEndTuto", "dungeonUnlock", "defenceUnlock",
                            "upgradeTuto", "talentPointInfo", "firstEquip", "firstHero", "firstHire", "firstTalent",
                            "firstExpd", "itemReforge", "sellAll"}) {
        WyStandardUserDefaults::setBoolForKey(key, seen);
    }
}

}  // namespace dusk::hubGame
