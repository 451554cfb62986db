// The hero's items: gaining, wearing, moving and selling them, and what the worn ones give.

#include <algorithm>

#include "data/skills/SkillEffect.h"
#include "engine/core/Saturate.h"
#include "platform/QuorvelManager.h"
#include "state/items/ExItemManager.h"
#include "state/save/GameDataManager.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

/// What a summon that shares in the hero's items does not get from them.
constexpr Stat::Att unsharedAttributes[] = {Stat::maxLife, Stat::damage, Stat::physical,
                                            Stat::magical, Stat::blood,  Stat::dark};

/// The effect that the n-th worn piece of the item's set adds, or null.
const SkillEffect* setEffect(const ExItem& item, int pieces) {
    // The number of pieces is itself the index: with two worn, entry 2 is read. A count past the
    // end of the list adds nothing.
    return pieces >= 0 && pieces < std::ssize(item.setEffects) ? item.setEffects[pieces] : nullptr;
}

bool isPage(int page) {
    return page >= 0 && page < Inventory::pageCount;
}

}  // namespace

ExItem* GameObject::createExItem(const Item* definition, int levelBonus) {
    if (!definition) return nullptr;
    // The bonus is raised to 0 before the cast, since -1 as an unsigned number would be huge.
    return ExItemManager::get().add(ExItem(*definition, static_cast<unsigned>(std::max(levelBonus, 0))));
}

bool GameObject::deleteExItem(ExItem* item) {
    return ExItemManager::get().deleteItem(item);
}

ExItem* GameObject::getItem(const Item* definition, int levelBonus, int& soldGold) {
    return getExItem(createExItem(definition, levelBonus), soldGold);
}

// Null in answer to a real item means that the bag was full and the item no longer exists. A
// negative soldGold asks for no payment in that case; otherwise the price is added both to it and
// to the hero's gold.
ExItem* GameObject::getExItem(ExItem* item, int& soldGold) {
    if (!item || inventory.owns(item)) return item;

    if (checkInventoryFull()) {
        if (soldGold >= 0) {
            // The total builds up over several calls: 100 with an item priced 50 becomes 150. The
            // sum is made in double so that it cannot overflow an int before toInt converts it.
            soldGold = toInt(static_cast<double>(soldGold) + item->price);
            addStatValue(Stat::gold, ValuesType::base, static_cast<float>(item->price));
        }
        deleteExItem(item);
        return nullptr;
    }

    inventory.add(item);
    inventory.putInBag(item, findItemIdx());
    // The bag had room above, so this is true just when the new item took the last of it.
    if (checkInventoryFull()) {
        const int slot = GameDataManager::sharedManager()->getSlotIdx();
        QuorvelManager::getInstance()->setAchieveSlot(ACHIEVE_TYPE::fullBag, slot);
    }
    return item;
}

// Null means that the item found its place; an item that comes back is owned but has no cell. Worn
// items get no effects yet, as equipItemsFromSavedData puts them on later.
ExItem* GameObject::getItemFromSavedData(ExItem saved, bool worn, int cell) {
    ExItem* item = ExItemManager::get().add(std::move(saved));
    inventory.add(item);
    if (worn && item->slot != Slot::none) {
        // Only the mark is set. The equipment stays empty, because equipItem would otherwise take
        // the item for worn and return without adding its effects.
        item->state = ExItem::State::worn;
        return nullptr;
    }
    return inventory.putInBag(item, cell) ? nullptr : item;
}

void GameObject::equipItemsFromSavedData() {
    // Wearing sets effects off, which must not pull the list from under this walk.
    for (ExItem* item : std::vector(inventory.items())) {
        if (item->state == ExItem::State::worn) equipItem(item);
    }
}

bool GameObject::equipItem(ExItem* item) {
    if (!inventory.owns(item) || item->slot == Slot::none) return false;
    // Returning here keeps the effects of a worn item from being added twice.
    if (inventory.wears(item)) return true;

    if (const ExItem* displaced = inventory.wear(item)) removeItemEffect(displaced, false);
    addItemEffect(item, false);
    return true;
}

// An item that fits the same slot trades places with this one. If the cell holds anything else or
// does not exist, a free cell is looked for, and without one the item stays worn.
bool GameObject::unequipItem(ExItem* item, int cell, bool keepEffects) {
    if (!inventory.wears(item)) return false;

    ExItem* occupant = inventory.itemAt(cell);
    // Wearing the occupant sends the displaced item to the cell that the occupant leaves, which is
    // the cell asked for.
    if (occupant && occupant->slot == item->slot) return equipItem(occupant);
    if (occupant || !Inventory::isCell(cell)) cell = findItemIdx();
    if (cell == Inventory::noCell) return false;

    inventory.putInBag(item, cell);
    if (!keepEffects) removeItemEffect(item, false);
    return true;
}

bool GameObject::moveInvenItem(ExItem* item, int page) {
    if (!inventory.owns(item) || !isPage(page)) return false;

    // Page 1 covers cells 18 to 35. The first empty cell wins, but if the item itself comes first
    // it stays, so within its own page it can only move forward to a lower cell.
    for (int cell = page * Inventory::pageSize; cell < (page + 1) * Inventory::pageSize; ++cell) {
        const ExItem* occupant = inventory.itemAt(cell);
        if (occupant == item) return false;
        if (!occupant) return inventory.wears(item) ? unequipItem(item, cell, false) : inventory.putInBag(item, cell);
    }
    return false;
}

// The order matters: whether it was worn must be read before the inventory forgets it, and its
// effects must be taken off while the item still exists. An item that the hero does not own goes
// straight to deletion.
bool GameObject::dropItem(ExItem* item, bool keepEffects) {
    if (inventory.owns(item)) {
        const bool wasWorn = inventory.wears(item);
        inventory.remove(item);
        if (wasWorn && !keepEffects) removeItemEffect(item, false);
    }
    return deleteExItem(item);
}

void GameObject::dropAllItems() {
    // Each drop shortens the inventory's list, so the walk is over a copy.
    for (ExItem* item : std::vector(inventory.items())) dropItem(item, false);
}

void GameObject::sellItem(ExItem* item) {
    if (!item) return;

    // The price is read first because dropItem deletes the item.
    const auto price = static_cast<float>(item->price);
    if (dropItem(item, false)) addStatValue(Stat::gold, ValuesType::base, price);
}

void GameObject::sellInvenItems(int page) {
    if (!isPage(page)) return;
    for (int i = 0; i < Inventory::pageSize; ++i) sellItem(inventory.itemAt(page * Inventory::pageSize + i));
}

void GameObject::addItemEffect(const ExItem* item, bool statsKept) {
    if (!statsKept) {
        for (const auto& [attribute, value] : item->baseAttributes) addStatValue(attribute, ValuesType::add, value);
    }
    for (const SkillEffect* effect : item->effects) addCpEffectAndActivate(&effect->ranks.front());

    if (item->setSize > 0) {
        // The count goes up before the lookup, while removeItemEffect looks up before it counts
        // down. The third piece thus adds entry 3, and taking one of three off removes entry 3 and
        // leaves a count of 2.
        const SkillEffect* bonus = setEffect(*item, ++inventory.setPieces[item->series]);
        if (bonus) addCpEffectAndActivate(&bonus->ranks.front());
    }
    updateExEffects();
}

void GameObject::removeItemEffect(const ExItem* item, bool statsKept) {
    if (!statsKept) {
        for (const auto& [attribute, value] : item->baseAttributes) addStatValue(attribute, ValuesType::add, -value);
    }
    for (const SkillEffect* effect : item->effects) removeCpEffectAndDelete(&effect->ranks.front());

    if (item->setSize > 0) {
        const SkillEffect* bonus = setEffect(*item, inventory.setPieces[item->series]--);
        if (bonus) removeCpEffectAndDelete(&bonus->ranks.front());
    }
    updateExEffects();
}

// With a factor of 0.5, an attribute of 10 adds 5. Item effects and set bonuses are not passed on
// here.
void GameObject::applyItemStat(const Inventory::Equipment& equipment, float factor) {
    for (const ExItem* item : equipment) {
        if (!item) continue;
        for (const auto& [attribute, value] : item->baseAttributes) {
            if (std::ranges::count(unsharedAttributes, attribute) > 0) continue;
            addStatValue(attribute, ValuesType::add, value * factor);
        }
    }
}

void GameObject::reapplyWornEffects() {
    // addItemEffect counts the pieces again, so old counts would push the set bonuses too high.
    inventory.setPieces = {};
    for (const ExItem* item : inventory.equipment()) {
        // The items' plain attributes are still in the stats and must not be added a second time.
        // Costumes need no such flag, since they set their added parts instead of adding to them.
        if (item) addItemEffect(item, true);
    }
    for (const CostumeItem& costume : costumes) {
        if (costume.worn) addCostumeEffect(costume);
    }
}

}  // namespace dusk
