// From a slot's dictionary to the live hero, his belongings, companions and talents.

#include <algorithm>
#include <cmath>

#include "data/items/EnchantGroup.h"
#include "data/shop/CostumeEffect.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "state/Reforge.h"
#include "state/companions/HiredManManager.h"
#include "state/items/ExItem.h"
#include "state/save/OlderRolls.h"
#include "state/save/SlotFormat.h"
#include "state/save/SlotKeys.h"
#include "state/talents/TalentTree.h"
#include "world/World.h"

namespace dusk::slotFormat {
namespace {

/// Far beyond anything that is rolled, and small enough that sums and products of such values stay finite.
constexpr float largestStat = 1e7f;

float amountOf(const PlistValue& value) {
    // A negative amount becomes 0.
    return static_cast<float>(std::max(value.asInt(), 0));
}

/// Where a name repeats, its last value holds.
StatMap readStats(const PlistValue& list, const char* nameKey = slotKey::statName,
                  const char* valueKey = slotKey::statValue) {
    StatMap stats;
    forEachEntry(list, [&](const PlistDict& entry) {
        const Stat::Att attribute = Stat::strToVar(entry[nameKey].asString());
        const float value = entry[valueKey].asFloat();
        // A value beyond the limit becomes 0 instead of the limit: 10000000 stays, 20000000 is
        // dropped to 0. NaN fails the comparison and becomes 0 too. Names that the stat table does
        // not hold are skipped.
        if (StatTable::holds(attribute)) stats[attribute] = std::abs(value) <= largestStat ? value : 0;
    });
    return stats;
}

/// Takes everything from the hero, down to the rounding errors that wearing and removing things leaves in his stats.
void strip(GameObject& hero) {
    hero.unequipCostume(hero.getEquippedCostumeIdx());
    hero.dropAllItems();
    TalentTree::get().clear();
    hero.resetEquippedSkill();
    HeroSkill::resetEquippedIdx();
    HiredManManager::get().resetHiredManState();
    World::get()->createCostumeItemVector();
    // Has to be last, since the removals above still change the stats.
    hero.resetStats();
}

void restoreCostume(GameObject& hero, const PlistDict& entry) {
    const auto named = std::ranges::find(hero.costumes, entry[slotKey::costumeName].asString(), &CostumeItem::name);
    // An unknown name falls back to the first costume, so the hero's list must not be empty here.
    const int index = named == hero.costumes.end() ? 0 : static_cast<int>(named - hero.costumes.begin());
    CostumeItem& costume = hero.costumes[index];

    costume.seenBonusCount = entry[slotKey::seenBonusCount].asInt();
    const PlistValue& bonuses = entry[slotKey::costumeBonuses];
    if (costume.definition && !bonuses.asArray().empty()) {
        const StatMap saved = readStats(bonuses, slotKey::bonusName, slotKey::bonusValue);
        // The definition decides which bonuses exist, not the slot. With A, B and C in its order
        // and only A and C saved, B gets `lockedRoll`, while a saved D would be ignored.
        for (const Stat::Att attribute : costume.definition->attributeOrder) {
            costume.bonusValues.emplace(attribute, saved.contains(attribute) ? saved.at(attribute) : lockedRoll);
        }
    }
    // A costume that is already worn counts as bought, whatever the slot says.
    costume.bought = costume.worn || entry[slotKey::purchased].asBool();
    // Put on last, when its bonus values are in place.
    if (entry[slotKey::costumeWorn].asBool()) hero.equipCostume(index);
}

std::vector<ExEnchantReference> readEnchants(const PlistValue& list) {
    std::vector<ExEnchantReference> choices;
    forEachEntry(list, [&](const PlistDict& entry) {
        const EnchantGroup* group = Item::getEnchantGroup(entry[slotKey::enchantGroup].asString());
        const auto* reference = group ? group->getEnchantReference(entry[slotKey::enchantType].asString()) : nullptr;
        // Without its group or type the whole choice is dropped, as `ExEnchantReference` points
        // into those tables.
        if (!reference) return;

        // The reference into the vector stays valid because the inner loop adds only to this
        // choice, not to `choices`.
        ExEnchantReference& choice = choices.emplace_back(ExEnchantReference{group, reference, {}});
        forEachEntry(entry[slotKey::enchantStats], [&](const PlistDict& stat) {
            const Stat::Att attribute = Stat::strToVar(stat[slotKey::statName].asString());
            // An attribute is kept only if the enchantment has a range for it.
            if (reference->ranges.contains(attribute)) choice.attributes.push_back(attribute);
        });
    });
    return choices;
}

ExItem readItem(const Item& definition, const PlistDict& entry) {
    // The subtraction is done in double, where even the lowest int minus a level does not
    // overflow. A saved level of 12 with a definition of 10 gives a bonus of 2.
    const auto bonus = toInt<unsigned>(static_cast<double>(entry[slotKey::itemLevel].asInt()) - definition.level);
    StatMap stats = readStats(entry[slotKey::itemStats]);
    stats.erase(Stat::none);
    return {definition, bonus, entry[slotKey::enchantName].asString(), readEnchants(entry[slotKey::enchants]),
            std::move(stats)};
}

void restoreItems(GameObject& hero, const PlistValue& list) {
    // Items that the hero hands back because they still need a cell. They wait until the whole
    // list is read, so that none takes a cell which a later entry names as its own.
    std::vector<ExItem*> withoutCell;
    forEachEntry(list, [&](const PlistDict& entry) {
        const std::string& id = entry[slotKey::itemId].asString();
        const Item* definition = Item::getItem(id);
        if (!definition) return logInfo("없는 아이템을 로드하려고 한다.{}", id);

        const bool worn = entry[slotKey::itemState].asInt() == static_cast<int>(ExItem::State::worn);
        ExItem* item = hero.getItemFromSavedData(readItem(*definition, entry), worn, entry[slotKey::itemCell].asInt());
        if (item) withoutCell.push_back(item);
    });

    for (ExItem* item : withoutCell) hero.inventory.putInBag(item, hero.findItemIdx());
    // Wearing waits until every item of the slot has been read and placed.
    hero.equipItemsFromSavedData();
}

void restoreCompanion(const PlistDict& entry) {
    HiredManManager& manager = HiredManManager::get();
    CpHiredMan* companion = manager.getCpHiredManByUniqueId(entry[slotKey::companionId].asString());
    if (!companion) return;

    const bool fromStart = companion->definition->hiredAtStart;
    // Companions who belong to the hero from the start stay hired and unlocked even if the slot
    // denies it.
    companion->hired = fromStart || entry[slotKey::purchased].asBool();
    companion->unlocked = fromStart || entry[slotKey::unlocked].asBool();
    companion->availableOptions = entry[slotKey::seenOptionCount].asInt();
    companion->calcLevelChange(entry[slotKey::level].asInt(), amountOf(entry[slotKey::exp]));
    // A negative index means that the companion is not in the party.
    if (const int slot = entry[slotKey::equippedIndex].asInt(); slot >= 0) manager.equip(companion, slot);
    // Provisional: `restoreExpeditions` clears it again if no expedition has this companion.
    companion->onExpedition = entry[slotKey::onExpedition].asBool();
    StatMap roll = readStats(entry[slotKey::rolledValues]);
    // Changes the roll in place, so it must come before the roll is moved into the companion.
    carryOverRolledCoolDown(*companion->definition, roll);
    companion->applyRoll(std::move(roll));
}

void restoreTalent(const PlistDict& entry) {
    TalentItem* rank = TalentTree::get().findRank(entry[slotKey::talentId].asString());
    if (!rank) return logInfo("Not Found Talent Item");
    TalentTree::get().selectEffect(rank);
}

/// Only the book changes; the hero's reset then fills his slots from it.
void restoreSpell(const PlistDict& entry) {
    const BaseSkill* skill = BaseSkill::getBaseSkill(entry[slotKey::skillId].asString());
    if (!skill) return logInfo("스킬이펙트 히어로 스킬 데이터 입력오류");
    HeroSkill* spell = HeroSkill::getHeroSkill(skill);
    // The skill exists, but the hero's book has no entry for it, so there is nothing to set.
    if (!spell) return;

    spell->owned = entry[slotKey::unlocked].asBool();
    // With three ranks, a saved 0 becomes 1 and a 7 becomes 3. The skill must have at least one
    // rank for the bounds to be in order.
    spell->level = std::clamp(entry[slotKey::skillRank].asInt(), 1, static_cast<int>(skill->ranks.size()));

    const int slot = entry[slotKey::equippedIndex].asInt();
    // Besides the ordinary slots, a spell may be in its own default slot or in `withoutSlot`. A
    // negative number passes this test and is turned away by `slot >= 0` below. A spell that is
    // not owned is never equipped.
    const bool possible =
        slot < GameObject::spellSlotCount || slot == spell->defaultSlot || slot == HeroSkill::withoutSlot;
    spell->equippedSlot = spell->owned && slot >= 0 && possible ? slot : HeroSkill::noSlot;
}

}  // namespace

void restorePlayer(const PlistDict& slot) {
    GameObject& hero = *World::get()->hero;
    TalentTree& talents = TalentTree::get();

    // Everything below adds to a bare hero, so what is left of the previous game would mix with
    // the slot's.
    strip(hero);
    // A missing or damaged level must not fall outside 1 to `maxLevel`.
    hero.setStat(Stat::level, static_cast<float>(std::clamp(slot[slotKey::level].asInt(), 1, GameObject::maxLevel)));
    World::get()->resetHero();
    forEachEntry(slot[slotKey::costumes], [&](const PlistDict& entry) { restoreCostume(hero, entry); });
    restoreItems(hero, slot[slotKey::items]);

    // Before the companions, as each may be equipped into a party place while his entry is read.
    HiredManManager::get().setPartySize(slot[slotKey::partySize].asInt());
    forEachEntry(slot[slotKey::companions], restoreCompanion);

    // Talents come after what can give talent points, and before the spells, some of which they grant.
    talents.resetTree();
    forEachEntry(slot[slotKey::talents], restoreTalent);
    // Must wait for all saved talents and still precede the spells: `restoreSpell` passes over a
    // spell that is not yet in the book.
    talents.completeTree();
    forEachEntry(slot[slotKey::skills], restoreSpell);

    hero.setStat(Stat::exp, amountOf(slot[slotKey::exp]));
    hero.setStat(Stat::gold, amountOf(slot[slotKey::gold]));
    hero.setStat(Stat::cash, amountOf(slot[slotKey::cash]));
    // The second reset works from the finished state, and puts the spells from the book into the
    // hero's slots.
    World::get()->resetHero();
}

}  // namespace dusk::slotFormat
