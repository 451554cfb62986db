/*
 * Sells companions and their upgrades for the hero's gold and seats hired ones in the battle
 * party. Each paid operation checks its arguments, then charges through payGold, and only after
 * that changes the companion, so a refusal leaves it as it was. A seat is recorded twice, in
 * `party_` and in the companion's `slot`; seat and unequip keep the two in step. Party entries
 * point into `companions_`, so build empties the party when it replaces that vector.
 */
#include "state/companions/HiredManManager.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "platform/QuorvelManager.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr float firstRollLow = 0.1f;
constexpr float firstRollHigh = 0.3f;
constexpr float bonusPerUpgrade = 0.1f;

bool payGold(int price) {
    GameObject* hero = World::get()->hero;
    return hero && hero->calcGold(-price);
}

// `count` refers to the companion's own counter, which also picks the price: the first upgrade
// costs `upgradePrices[0]`. The range test comes first because it guards that index.
bool buyUpgrade(CpHiredMan& companion, int& count, Stat::Att bonus) {
    if (count < 0 || count >= HiredMan::maxUpgrades) return false;
    if (!payGold(companion.definition->upgradePrices[count])) return false;

    ++count;
    // Overwrites the total rather than adding to it: the third upgrade stores 3 * 0.1 = 0.3,
    // whatever stood there.
    companion.rolledValues[bonus] = static_cast<float>(count) * bonusPerUpgrade;
    companion.calcUpgradeChange();
    return true;
}

}  // namespace

HiredManManager& HiredManManager::get() {
    static Immortal<HiredManManager> manager;
    return *manager;
}

void HiredManManager::build() {
    party_ = {};
    companions_ = std::vector<CpHiredMan>(HiredMan::allHiredMen.begin(), HiredMan::allHiredMen.end());
}

void HiredManManager::resetHiredManState() {
    for (CpHiredMan& companion : companions_) companion.reset();
    party_ = {};
    partySize_ = startingPartySize;
}

void HiredManManager::cpHiredManInit() {
    for (CpHiredMan& companion : companions_) {
        companion.cpRegenCountReset();
        companion.nextJoinTime = 0;
    }
}

CpHiredMan* HiredManManager::getCpHiredMan(const HiredMan* definition) {
    const auto found = std::ranges::find(companions_, definition, &CpHiredMan::definition);
    return found == companions_.end() ? nullptr : &*found;
}

CpHiredMan* HiredManManager::getCpHiredManByUniqueId(std::string_view name) {
    return getCpHiredMan(HiredMan::getHiredMan(name));
}

int HiredManManager::unlockedCount() const {
    return static_cast<int>(std::ranges::count_if(companions_, &CpHiredMan::unlocked));
}

bool HiredManManager::buy(CpHiredMan* companion) {
    if (!companion || (companion->hired && companion->unlocked)) return false;
    if (!payGold(companion->definition->goldPrice)) return false;

    companion->applyRoll(companion->reforgeData(firstRollLow, firstRollHigh));
    // Both flags are set before the save and the count, so that both take in the new companion.
    companion->hired = companion->unlocked = true;

    GameDataManager* saves = GameDataManager::sharedManager();
    saves->saveGameDataXML();
    QuorvelManager::getInstance()->setAchieveSlot(ACHIEVE_TYPE::companionsUnlocked, unlockedCount(),
                                                  saves->getSlotIdx());
    return true;
}

bool HiredManManager::upgrade(CpHiredMan* companion, int option) {
    if (!companion || option < 0 || option >= std::ssize(companion->optionBought)) return false;
    if (companion->optionBought[option]) {
        logInfo("{} 이미 업글되어있는 용병. {}", companion->uniqueId(), option);
        return false;
    }
    if (!payGold(companion->definition->reforgeOptions[option].goldPrice)) return false;

    companion->optionBought[option] = true;
    companion->calcUpgradeChange();
    return true;
}

bool HiredManManager::upgradeLife(CpHiredMan* companion) {
    return companion && buyUpgrade(*companion, companion->lifeUpgrades, Stat::statmaxLife);
}

bool HiredManManager::upgradeDps(CpHiredMan* companion) {
    return companion && buyUpgrade(*companion, companion->damageUpgrades, Stat::statdamage);
}

bool HiredManManager::setUnlocked(CpHiredMan* companion) {
    // Looks at `unlocked` alone and, unlike buy, neither rolls values nor saves.
    if (!companion || companion->unlocked) return false;

    companion->hired = companion->unlocked = true;
    return true;
}

void HiredManManager::setPartySize(int size) {
    partySize_ = std::clamp(size, startingPartySize, maxPartySize);
    // Going from 6 to 4 empties slots 4 and 5; unequip ignores those that hold nobody.
    for (int slot = partySize_; slot < maxPartySize; ++slot) unequip(party_[slot]);
}

bool HiredManManager::equip(CpHiredMan* companion, int slot) {
    if (!companion || !companion->hired || companion->onExpedition) return false;

    // Without a usable slot number, a companion already seated stays put. Otherwise the first null
    // counts only below `partySize_`: at size 4 with all four filled, the search gives index 4,
    // which is refused before anyone has been moved.
    if (!isPartySlot(slot)) {
        if (isPartySlot(companion->slot)) return true;
        slot = static_cast<int>(std::ranges::find(party_, nullptr) - party_.begin());
        if (!isPartySlot(slot)) return false;
    }
    // Clearing its old slot keeps the companion from sitting twice. That slot stays empty; the
    // former holder of the new one is not moved there.
    unequip(companion);
    unequip(party_[slot]);
    seat(companion, slot);
    return true;
}

bool HiredManManager::unequip(CpHiredMan* companion) {
    if (!companion || companion->slot == CpHiredMan::noSlot) return false;

    std::replace(party_.begin(), party_.end(), companion, static_cast<CpHiredMan*>(nullptr));
    companion->slot = CpHiredMan::noSlot;
    return true;
}

void HiredManManager::swap(int slotA, int slotB) {
    if (!isPartySlot(slotA) || !isPartySlot(slotB)) return;

    CpHiredMan* fromA = party_[slotA];
    seat(party_[slotB], slotA);
    seat(fromA, slotB);
}

// Writes both records of a seat but does not clear the previous holder's `slot` or the companion's
// old place. equip empties those first, and swap overwrites both slots.
void HiredManManager::seat(CpHiredMan* companion, int slot) {
    party_[slot] = companion;
    if (companion) companion->slot = slot;
}

}  // namespace dusk
