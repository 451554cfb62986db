// What a cleared stage gives the hero, and tells the stage-end screen when one is registered.
#include "data/items/ItemGroup.h"
#include "data/skills/HeroSkill.h"
#include "data/stats/Coefficient.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "platform/QuorvelManager.h"
#include "state/companions/HiredManManager.h"
#include "state/items/ExItem.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"
#include "world/stage/Stage.h"
#include "world/stage/StageResult.h"

namespace dusk {
namespace {

/// The victim level that tells `calcExp` not to scale the amount.
constexpr int noVictim = -1;
/// Each point of dark energy is worth this share of a monster of the stage's level.
constexpr float darkEnergyExpShare = 0.1f;

// The part of its range in which each option of a rewarded companion is rolled.
constexpr float companionRollLow = 0.05f;
constexpr float companionRollHigh = 0.3f;

constexpr int boxesPerChoice = 3;
constexpr int cashBoxPercent = 30;
/// Draws which box holds the cash; the last box comes up a little less often than the others.
constexpr float cashBoxDraw = 2.99f;

GameDataManager::NewMarks& newMarks() {
    return GameDataManager::sharedManager()->newMarks;
}

void grantSpell(World& world, const RewardData& reward) {
    if (!reward.skill) return;
    if (world.stageEndLayer) world.stageEndLayer->spell = reward.skill;
    newMarks().spell = true;
    reward.skill->owned = true;
    if (reward.count < 0) return;

    // One that he has slotted already would end up in two slots.
    if (reward.skill->equippedSlot < 0) world.hero->equipSkill(*reward.skill, HeroSkill::noSlot);
    world.hero->sendObserverMessage(ObjectObserver::skills, 0);
}

void grantExp(World& world, float amount) {
    HiredManManager::get().calcExp(amount);
    const float credited = world.hero->calcExp(amount, noVictim);
    if (world.stageEndLayer) world.stageEndLayer->exp = toInt(credited);
}

void grantCompanion(World& world, const RewardData& reward) {
    HiredManManager& companions = HiredManManager::get();
    CpHiredMan* const companion = companions.getCpHiredMan(reward.hiredMan);
    if (!companions.setUnlocked(companion)) return;

    if (world.stageEndLayer) world.stageEndLayer->companion = companion;
    companion->applyRoll(companion->reforgeData(companionRollLow, companionRollHigh));
    newMarks().companion = true;
    companions.equip(companion, reward.count);
    QuorvelManager::getInstance()->setAchieveSlot(ACHIEVE_TYPE::companionsUnlocked, companions.unlockedCount(),
                                                  GameDataManager::sharedManager()->getSlotIdx());
}

bool isEarned(RewardType::Type type, bool firstClear) {
    if (type == RewardType::itemGroup || type == RewardType::itemChoice) return true;
    return type == RewardType::itemGroupSecond ? !firstClear : firstClear;
}

void grant(World& world, const RewardData& reward) {
    switch (reward.type) {
        case RewardType::skill: return grantSpell(world, reward);
        case RewardType::exp: return grantExp(world, reward.exp);
        case RewardType::itemGroup:
        case RewardType::itemGroupOnce:
        case RewardType::itemGroupSecond: return world.rewardItem(reward.itemGroup, reward.count);
        case RewardType::itemChoice: return world.rewardItemChoice(reward.itemGroup, reward.count);
        case RewardType::hired: return grantCompanion(world, reward);
        case RewardType::none: return;
    }
}

void grantDarkEnergyExp(World& world, const Stage& stage) {
    const float amount = world.hero->stat(Stat::darkEnergy) * Coefficient::get()[stage.level][Coefficient::rewardExp] *
                         darkEnergyExpShare;
    HiredManManager::get().calcExp(amount);
    if (world.stageEndLayer) world.stageEndLayer->darkExp = toInt(world.hero->calcExp(amount, noVictim));
}

void grantGold(World& world, const Stage& stage) {
    if (stage.goldMax < stage.goldMin || stage.goldMax < 1) return;
    const double spread = static_cast<double>(stage.goldMax) - stage.goldMin;
    const int drawn = toInt(stage.goldMin + random::unit() * spread);
    const int gold = toInt(world.hero->stat(Stat::bonusGoldMod) * static_cast<float>(drawn));
    world.hero->addStatValue(Stat::gold, ValuesType::base, static_cast<float>(gold));
    if (world.stageEndLayer) world.stageEndLayer->gold = gold;
}

/// Gives the hero one item of a group. Null when none was drawn, or when it did not fit and was paid as gold.
ExItem* giveItem(World& world, const ItemGroup& group) {
    int soldGold = 0;
    ExItem* const item = world.hero->getItem(group.getProbItem(), group.groupNumber, soldGold);
    if (world.stageEndLayer) world.stageEndLayer->soldGold += soldGold;
    return item;
}

std::vector<ExItem*> fillBoxes(GameObject& hero, const ItemGroup& group) {
    const bool withCash = toInt(random::unit() * 100) < cashBoxPercent;
    const int cashBox = toInt(random::unit() * cashBoxDraw);
    std::vector<ExItem*> boxes;
    for (int box = 0; box < boxesPerChoice; ++box) {
        const bool cash = withCash && box == cashBox;
        boxes.push_back(cash ? nullptr : hero.createExItem(group.getProbItem(), group.groupNumber));
    }
    return boxes;
}

}  // namespace

void World::rewardStage(bool firstClear) {
    if (!hero) return;
    if (stageEndLayer) {
        stageEndLayer->clear();
        stageEndLayer->expBefore = toInt(hero->stat(Stat::exp));
        stageEndLayer->levelBefore = hero->level();
    }

    const Stage& stage = *currentStage.stage;
    for (const RewardData& reward : stage.rewards) {
        if (isEarned(reward.type, firstClear)) grant(*this, reward);
    }
    grantDarkEnergyExp(*this, stage);
    grantGold(*this, stage);
}

void World::rewardItem(const ItemGroup* group, int count) {
    if (!group) return;
    for (int i = 0; i < count; ++i) {
        ExItem* const item = giveItem(*this, *group);
        if (!item) continue;
        if (stageEndLayer) stageEndLayer->rewards.push_back({.item = item});
        newMarks().item = true;
    }
}

void World::rewardItemChoice(const ItemGroup* group, int count) {
    if (!group) return;
    if (!stageEndLayer) return rewardItem(group, count);

    if (stageEndLayer->choiceCount() < hero->getEmptyInvenCount()) {
        stageEndLayer->addChoice(fillBoxes(*hero, *group));
    } else if (ExItem* item = giveItem(*this, *group)) {
        // The free cells are spoken for by the earlier choices.
        stageEndLayer->soldGold += toInt(item->price);
        hero->sellItem(item);
    }
}

}  // namespace dusk
