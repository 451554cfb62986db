/*
 * Runs one expedition area through its round: setArea picks the definition and draws the favoured
 * traits, dispatch takes companions out of the battle party and fixes the finish time, and recall
 * frees them and draws anew. Rewards are paid by separate calls straight to the hero, who must
 * exist by then. The time left is worked out from the wall clock when asked. While a party is
 * away, `onExpedition` makes HiredManManager::equip refuse its members.
 */
#include "state/expeditions/CpExpdArea.h"

#include <algorithm>
#include <cstdint>

#include "data/companions/HiredExpd.h"
#include "data/items/ItemGroup.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "state/companions/HiredManManager.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"

namespace dusk {
namespace {

using Kind = ExpdAreaRewardType::Kind;

constexpr int minSynergies = 2;
/// A draw stops this short of its count, so that rounding never carries it past the last choice.
constexpr float drawMargin = 0.01f;
constexpr int mostBonusPercent = 35;
constexpr int leastBonusPercent = 25;

int drawBelow(std::ptrdiff_t count) {
    return toInt(random::unit() * (static_cast<float>(count) - drawMargin));
}

int drawAmount(const ExpdAreaRewardType& reward) {
    const double min = reward.minAmount;
    return toInt(min + random::unit() * (reward.maxAmount - min));
}

/// Null when the hero gets none.
ExItem* giveItem(GameObject& hero, const ExpdAreaRewardType& reward) {
    if (hero.checkInventoryFull()) return nullptr;

    const ItemGroup* group = ItemGroup::getItemGroup(formatText(reward.itemGroupFormat, hero.level()));
    int soldGold = 0;
    return group ? hero.getItem(group->getProbItem(), group->groupNumber, soldGold) : nullptr;
}

}  // namespace

void CpExpdArea::setArea(ExpdArea::Type type) {
    *this = {};
    area = type;
    definition = HiredExpdArea::getHiredExpdArea(type);
    setRandomSynergy();
}

int CpExpdArea::companionsNeeded() const {
    return definition ? std::clamp(definition->companionsNeeded, 0, maxCompanions) : 0;
}

std::int64_t CpExpdArea::durationSeconds() const {
    return definition ? std::int64_t{60} * std::max(definition->minutes, 0) : 0;
}

const std::vector<ExpdAreaRewardType>& CpExpdArea::rewards() const {
    static const std::vector<ExpdAreaRewardType> none;
    return definition ? definition->rewards : none;
}

std::int64_t CpExpdArea::secondsLeft() const {
    return std::clamp<std::int64_t>(finishTime - clocks::wall(), 0, durationSeconds());
}

void CpExpdArea::followClock() {
    // A trip of 3600 seconds begun at 10000 ends at 13600. If the clock then reads 5000, 8600
    // seconds would remain, so the end moves to 8600.
    if (finishTime - clocks::wall() > durationSeconds()) setFinishTime(clocks::wall() + durationSeconds());
}

void CpExpdArea::setFinishTime(std::int64_t time) {
    // Limits the time to what the 32-bit field holds, rather than letting it wrap.
    finishTime = static_cast<std::uint32_t>(std::clamp<std::int64_t>(time, 0, UINT32_MAX));
}

void CpExpdArea::dispatch(const std::vector<CpHiredMan*>& party) {
    companions = party;
    for (CpHiredMan* companion : companions) {
        companion->onExpedition = true;
        HiredManManager::get().unequip(companion);
    }
    state = State::underWay;
    setFinishTime(clocks::wall() + durationSeconds());
}

void CpExpdArea::recall() {
    // The flags are cleared through this list, so it is emptied only afterwards. The companions
    // may be equipped again but do not regain their party slots.
    for (CpHiredMan* companion : companions) {
        companion->onExpedition = false;
        companion->expeditionSlot = CpHiredMan::noSlot;
    }
    companions.clear();
    state = State::idle;
    setRandomSynergy();
}

int CpExpdArea::bigSuccessPercent() const {
    int percent = 0;
    for (const HiredExpd* trait : synergyTraits) {
        const auto hasIt = [trait](const CpHiredMan* companion) {
            return std::ranges::count(companion->definition->traits, trait->trait) > 0;
        };
        // A companion counts towards each trait it has, and a trait pays its bonus whole or not at
        // all: if 2 are required and 1 has it, it adds 0.
        if (std::ranges::count_if(companions, hasIt) >= trait->requiredCount) percent += trait->bonusPercent;
    }
    return percent;
}

void CpExpdArea::setRandomSynergy() {
    clearSynergy();
    std::vector<const HiredExpd*> candidates;
    for (const auto& [word, trait] : HiredExpd::allHiredMap) candidates.push_back(&trait);

    int wanted = minSynergies + drawBelow(maxSynergies - minSynergies + 1);
    // In 64 bits: a bonus of the table may be as large as an int, of either sign.
    std::int64_t total = 0;
    while (wanted > 0 && !candidates.empty()) {
        const auto drawn = candidates.begin() + drawBelow(std::ssize(candidates));
        const HiredExpd& trait = **drawn;
        // Removed whether it is accepted or not, so no candidate comes twice and the loop must
        // end. `trait` stays usable, since only the pointer to it is erased.
        candidates.erase(drawn);

        // With a total of 12 and one left to draw, a bonus from 13 to 23 is accepted. The lower
        // limit binds the last draw only. A first bonus of 35 leaves room just for bonuses of 0 or
        // less, so the candidates may run out early.
        const bool tooMuch = trait.bonusPercent > mostBonusPercent - total;
        const bool tooLittle = wanted == 1 && trait.bonusPercent < leastBonusPercent - total;
        if (tooMuch || tooLittle) continue;

        addSynergy(trait.trait);
        total += trait.bonusPercent;
        --wanted;
    }
}

void CpExpdArea::addSynergy(Expd::Type trait) {
    synergyTypes.push_back(trait);
    // An unknown trait goes into `synergyTypes` alone, so the two lists need not match by index.
    if (const HiredExpd* record = HiredExpd::getHiredExpd(trait)) synergyTraits.push_back(record);
}

void CpExpdArea::clearSynergy() {
    synergyTraits.clear();
    synergyTypes.clear();
}

CpExpdAreaRewardType CpExpdArea::addRewardItem(const ExpdAreaRewardType& reward) const {
    GameObject& hero = *World::get()->hero;
    if (reward.kind == Kind::item) {
        ExItem* item = giveItem(hero, reward);
        if (!item) return payGoldInstead();

        GameDataManager::sharedManager()->newMarks.item = true;
        return {.kind = Kind::item, .item = item};
    }

    const int amount = drawAmount(reward);
    if (reward.kind == Kind::cash) {
        hero.calcCash(amount);
    } else {
        hero.calcGold(amount);
    }
    return {.kind = reward.kind, .amount = amount};
}

CpExpdAreaRewardType CpExpdArea::payGoldInstead() const {
    // Only a gold entry goes back into addRewardItem, so the two cannot call each other endlessly.
    // An area without one yields the default reward, 0 gold.
    const auto gold = std::ranges::find(rewards(), Kind::gold, &ExpdAreaRewardType::kind);
    return gold == rewards().end() ? CpExpdAreaRewardType{} : addRewardItem(*gold);
}

std::vector<CpExpdAreaRewardType> CpExpdArea::getRewardItemList() const {
    const float drawn = random::unit() * 100;
    float sum = 0;
    for (const ExpdAreaRewardType& reward : rewards()) {
        // With odds of 50, 30 and 10, a draw of 60 passes 50 and stops at 80, paying the second. A
        // draw of 95 is beyond 90 and pays nothing.
        sum += reward.probability;
        if (sum > drawn) return {addRewardItem(reward)};
    }
    return {};
}

std::vector<CpExpdAreaRewardType> CpExpdArea::getRewardItemAll() const {
    std::vector<CpExpdAreaRewardType> paid;
    // Ignores the odds. An item may fill the bag, after which later items turn into gold.
    for (const ExpdAreaRewardType& reward : rewards()) paid.push_back(addRewardItem(reward));
    return paid;
}

}  // namespace dusk
