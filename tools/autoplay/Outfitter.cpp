#include "autoplay/Outfitter.h"

#include <algorithm>
#include <cstdint>

#include "data/items/ItemGroup.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/skills/SkillEffect.h"
#include "engine/core/Saturate.h"
#include "state/companions/HiredManManager.h"
#include "state/items/ExItem.h"
#include "state/talents/TalentTree.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk::autoplay {
namespace {

/// The expected player has this share of each spell's further ranks at the highest level.
constexpr float finalRankShare = 0.7f;
constexpr int itemsFoundPerLevel = 2;
constexpr int mostItemsFound = 16;
/// His gear was found a few stages ago.
constexpr int itemLevelLag = 2;
/// The part of their range in which the values of new items and companions lie.
constexpr float lowRoll = 0.1f;
constexpr float highRoll = 0.3f;

GameObject& hero() {
    return *World::get()->hero;
}

void grantRewardsBefore(const Stage& stage) {
    for (const Stage& earlier : StageManager::get()->normalStages) {
        if (stage.kind == StageKind::normal ? earlier.number >= stage.number : earlier.level >= stage.level) break;
        for (const RewardData& reward : earlier.rewards) {
            if (reward.skill) reward.skill->owned = true;
            if (CpHiredMan* companion = HiredManManager::get().getCpHiredMan(reward.hiredMan)) {
                HiredManManager::get().setUnlocked(companion);
                companion->applyRoll(companion->reforgeData(lowRoll, highRoll));
            }
        }
    }
}

void raiseSpells(int level) {
    const float share = finalRankShare * static_cast<float>(level) / GameObject::maxLevel;
    for (HeroSkill& spell : HeroSkill::heroSkillList) {
        if (spell.owned && spell.skill) {
            spell.level = 1 + toInt(share * static_cast<float>(spell.skill->ranks.size() - 1));
        }
    }
}

void findItems(int level) {
    const ItemGroup* group = ItemGroup::stageChioceGroup[std::max(level - itemLevelLag, 1)];
    int soldGold = 0;
    for (int left = std::min((level - 1) * itemsFoundPerLevel, mostItemsFound); group && left > 0; --left) {
        hero().getItem(group->getProbItem(), group->groupNumber, soldGold);
    }
}

/// In 64 bits, so that no level of the table overflows.
std::int64_t worthOf(const ExItem* item) {
    constexpr int levelsPerSeries = 3;
    return item ? std::int64_t{item->level} + levelsPerSeries * item->series : -1;
}

void wearBestItems() {
    for (ExItem* item : std::vector(hero().inventory.items())) {
        if (worthOf(item) > worthOf(hero().inventory.equipment()[item->slot])) hero().equipItem(item);
    }
    for (int page = 0; page < Inventory::pageCount; ++page) hero().sellInvenItems(page);
}

/// The first rank that may be chosen in the deepest row that has one.
TalentItem* nextTalent(TalentTree& talents) {
    talents.calcSelectable();
    for (int row = Talent::rowCount - 1; row >= 0; --row) {
        for (auto& cell : talents.tree().cells[row]) {
            for (TalentItem& rank : cell) {
                if (rank.effect && (rank.flags & TalentItem::selectable)) return &rank;
            }
        }
    }
    return nullptr;
}

void chooseTalents() {
    TalentTree& talents = TalentTree::get();
    while (TalentItem* rank = nextTalent(talents)) talents.selectEffect(rank);
    talents.completeTree();
}

/// The pilot has no use for spells that call for judgement, nor for a page of the book whose skill is missing.
bool dealsDamage(const HeroSkill& spell) {
    return spell.skill && std::ranges::any_of(spell.skill->ranks.front().effects, [](const SkillEffect* effect) {
               const SkillEffectRank& rank = effect->ranks.front();
               return rank.aimsAt(Stat::takenDamage) || rank.aimsAt(Stat::lifeDrain) || rank.aimsAt(Stat::summon);
           });
}

/// The first ones of the book.
void chooseSpells() {
    for (HeroSkill& spell : HeroSkill::heroSkillList) hero().unequipSkill(spell);
    for (HeroSkill& spell : HeroSkill::heroSkillList) {
        if (dealsDamage(spell)) hero().equipSkill(spell, HeroSkill::noSlot);
    }
}

void buySpellRanks() {
    for (bool bought = true; bought;) {
        bought = false;
        for (HeroSkill* spell : std::array(hero().spellSlots)) bought |= spell && hero().upgradeSkill(*spell);
    }
}

/// The last ones of the page.
void chooseParty() {
    HiredManManager& manager = HiredManManager::get();
    std::vector<CpHiredMan>& companions = manager.companions();
    for (CpHiredMan& companion : companions) manager.unequip(&companion);
    for (auto companion = companions.rbegin(); companion != companions.rend(); ++companion) {
        manager.equip(&*companion, CpHiredMan::noSlot);
    }
}

void getReady() {
    wearBestItems();
    chooseTalents();
    chooseSpells();
    chooseParty();
}

}  // namespace

void becomeExpectedPlayer(const Stage& stage) {
    const int level = std::clamp(stage.level, 1, GameObject::maxLevel);
    World::get()->createHeroAndSetDefaultSetting();
    hero().calcLevelChange(static_cast<unsigned>(level), 0);
    grantRewardsBefore(stage);
    raiseSpells(level);
    findItems(level);
    getReady();
}

void spendEarnings() {
    getReady();
    buySpellRanks();
}

}  // namespace dusk::autoplay
