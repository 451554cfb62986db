// The hero's gold and cash.

#include <algorithm>

#include "framework/settings/JsonStorage.h"
#include "platform/QuorvelManager.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

constexpr const char* spendCounter = "Ruby_Use_";
constexpr int lastCountedSpend = 30;
constexpr int reportedSpends[] = {1, 3, 5, 7, 10, 20, lastCountedSpend};

// Spending down to exactly 0 is allowed: with 50, an amount of -50 passes, while -51 is refused
// and changes nothing.
bool changeBalance(GameObject& hero, Stat::Att currency, int amount) {
    if (static_cast<double>(hero.stat(currency)) + amount < 0) return false;

    hero.addStatValue(currency, ValuesType::base, static_cast<float>(amount));
    return true;
}

void countCashSpend() {
    JsonStorage* store = JsonStorage::getInstance();
    const int earlier = store->getInteger(spendCounter);
    // Counting stops at 30, so the store is no longer written after the last reported spend.
    if (earlier >= lastCountedSpend) return;

    const int count = earlier + 1;
    store->setInteger(spendCounter, count);
    if (std::ranges::count(reportedSpends, count) > 0) {
        QuorvelManager::getInstance()->SendAnalyticesWithTimestemp(spendCounter + std::to_string(count), "", -1);
    }
}

}  // namespace

bool GameObject::calcGold(int amount) {
    return changeBalance(*this, Stat::gold, amount);
}

bool GameObject::calcCash(int amount) {
    // A refused spend returns before the count, and a gain is filtered out by its sign below, so
    // only cash really spent is counted.
    if (!changeBalance(*this, Stat::cash, amount)) return false;

    if (amount < 0) countCashSpend();
    return true;
}

}  // namespace dusk
