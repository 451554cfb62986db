/*
 * Fills the base skills and the hero skills from two CSV tables. Each base skill row appends one
 * rank to the skill it names, so the order of the rows is the order of the ranks. Names that may
 * refer to later data are stored first: child skills are linked when the table is complete, and
 * excepted or exclusive objects wait in PendingLinks for linkSkillsToObjects. Effects and
 * projectiles are looked up at once and have to be loaded before the skills, just as base skills
 * have to be there before hero skills.
 */
#include "data/loaders/Loading.h"
#include "data/objects/BaseObject.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/skills/SkillEffect.h"
#include "engine/core/Saturate.h"

namespace dusk {
namespace {

struct Column {
    enum {
        name,
        nameId,
        icon,
        notes,
        unused,
        images,
        sounds,
        attributeFlags,
        rankCount,
        goldPrice,
        cashPrice,
        attribute,
        changeImage,
        activeType,
        target,
        searches,
        searchReset,
        rangeType,
        sureHit,
        prob,
        range,
        demandMana,
        targetNum,
        coolTime,
        castingTime,
        channelingTime,
        channelingStartTime,
        channelingCount,
        hitTime,
        finishTime,
        recoverTime,
        delayTime,
        children,
        extra,
        projectile,
        effects,
        count
    };
};

struct HeroSkillColumn {
    // Columns 1 and 2 are not read, so requiredLevel is 3 and defaultSlot is 4.
    enum { skill, requiredLevel = 3, defaultSlot, count };
};

// The cells that readElements hands over as text, one element each. A new element column needs an
// entry here as well as in Column, or its cell is never read.
constexpr std::pair<int, SkillElement::Type> elementColumns[] = {
    {Column::prob, SkillElement::prob},
    {Column::range, SkillElement::range},
    {Column::demandMana, SkillElement::demandMana},
    {Column::targetNum, SkillElement::targetNum},
    {Column::coolTime, SkillElement::coolTime},
    {Column::castingTime, SkillElement::castingTime},
    {Column::channelingTime, SkillElement::channelingTime},
    {Column::channelingStartTime, SkillElement::channelingStartTime},
    {Column::channelingCount, SkillElement::channelingCount},
    {Column::hitTime, SkillElement::hitTime},
    {Column::finishTime, SkillElement::finishTime},
    {Column::recoverTime, SkillElement::recoverTime},
    {Column::delayTime, SkillElement::delayTime},
};

/// A skill with this many targets takes everybody in range, so it need not sort them.
constexpr float everyTarget = 99999;
// Slots 0 to 7 can be filled from the table; loadHeroSkill leaves a skill with a higher slot
// unequipped.
constexpr int lastDefaultSlot = 7;

void readPresentation(const TableRow& row, BaseSkillRank& rank) {
    // The cell is "description|unlock text". The second part matters beyond display:
    // findRewardedSpell notes a reward stage only on a spell whose first rank has one.
    const StringVector notes(row.text(Column::notes), '|');
    rank.nameId = row.text(Column::nameId);
    rank.iconFile = row.text(Column::icon);
    rank.descriptionId = notes.piece(0);
    rank.unlockTextId = notes.piece(1);
    rank.images = readImages<ChildSkillCondition>(row, Column::images);
    rank.sounds = readSounds<ChildSkillCondition>(row, Column::sounds);
    rank.changeImage = ChangeImageType::strToVar(row.text(Column::changeImage));
}

void readPrice(const TableRow& row, BaseSkillRank& rank) {
    // A count of 0 leaves the rank's default in place.
    if (const int rankCount = row.integer(Column::rankCount)) rank.rankCount = rankCount;
    rank.goldPrice = row.integer(Column::goldPrice);
    rank.cashPrice = row.integer(Column::cashPrice);
    // The kind is set only when exactly one price is given. 100 gold with 0 cash means gold, but
    // 100 gold with 5 cash, or 0 with 0, keeps the default kind.
    if (rank.goldPrice > 0 && rank.cashPrice == 0) rank.priceKind = BaseSkillRank::PriceKind::gold;
    if (rank.cashPrice > 0 && rank.goldPrice == 0) rank.priceKind = BaseSkillRank::PriceKind::cash;
}

void readUse(const TableRow& row, BaseSkillRank& rank) {
    for (const std::string& word : row.list(Column::attributeFlags)) {
        const Stat::Att attribute = Stat::strToVar(word);
        // A word that is no attribute of the stat table has no flag to set and is passed over
        // without a report.
        if (StatTable::holds(attribute)) rank.attributeFlags.set(attribute);
    }
    rank.attribute = Attribute::strToVar(row.text(Column::attribute));
    rank.rangeType = Range::strToVar(row.text(Column::rangeType));
    rank.sureHit = row.flag(Column::sureHit);
    rank.activeType = ActiveType::strToVar(row.text(Column::activeType));
    // Reported only: the rank stays in the skill with the type none.
    if (rank.activeType == ActiveType::none) {
        logDataError("%s 스킬 activeType 입력이 제대로 안되어있다.", row.text(Column::name));
    }
}

/// Reads one "key" or "key:value" word of the targeting cell.
void readTargetCondition(const TableRow& row, const std::string& word, BaseSkillRank& rank,
                         PendingLinks::SkillRank& pending) {
    const StringVector pieces(word, ':');
    const std::string& value = pieces.piece(1);
    bool knownKey = false;
    // Remembers that some key matched, whatever becomes of its value, so that only a word with an
    // unknown key reaches the error at the end.
    const auto isFlag = [&](std::string_view key) {
        const bool matches = equalsIgnoringCase(pieces.piece(0), key);
        knownKey |= matches;
        return matches;
    };
    // The key is compared first, so only the matching setting splits the word. "state" without a
    // value therefore counts as a known key, but the split finds one piece instead of two and the
    // setting is not applied.
    const auto isSetting = [&](std::string_view key) { return isFlag(key) && row.split(Column::target, word, ':', 2); };

    if (isFlag("dispel")) rank.dispel = true;
    if (isFlag("channelingNoDuplicate")) rank.channelingNoDuplicate = true;
    // Resolved right away, unlike the objects below, because the effects are already loaded.
    if (isSetting("effect")) rank.requiredEffect = SkillEffect::getSkillEffect(value);
    if (isSetting("state")) rank.requiredState = GameObjectState::strToVar(value);
    if (isSetting("lifeRateAbove")) rank.lifeRateAbove = CsvParser::getFloatValue(value);
    if (isSetting("lifeRateBelow")) rank.lifeRateBelow = CsvParser::getFloatValue(value);
    if (isSetting("manaRateAbove")) rank.manaRateAbove = CsvParser::getFloatValue(value);
    if (isSetting("manaRateBelow")) rank.manaRateBelow = CsvParser::getFloatValue(value);
    // Kept by name, as the objects may not be loaded yet; linkSkillsToObjects looks them up.
    if (isSetting("exceptObject")) pending.exceptObjects.push_back(value);
    if (isSetting("onlyObject")) pending.onlyObjects.push_back(value);
    if (!knownKey) logDataError("타겟데이터 오류");
}

void readTargeting(const TableRow& row, BaseSkillRank& rank, PendingLinks::SkillRank& pending) {
    const StringVector words = row.list(Column::target);
    rank.targetType = TargetType::strToVar(words.piece(0));
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Object types are tried first, so a word that readObjectType accepts is never taken for a
        // condition.
        if (!readObjectType(words[i], rank.objectTypes)) readTargetCondition(row, words[i], rank, pending);
    }
}

/// Reads "order", "type:order" or "type:effect:order".
BaseSkillRank::Search readSearch(const std::string& entry) {
    const StringVector pieces(entry, ':');
    BaseSkillRank::Search search;
    // Too many pieces give a search with default values, which readSearches appends all the same.
    if (pieces.empty() || pieces.size() > 3) return search;

    // The order is last in all three forms: piece 0 of "order", piece 1 of "type:order" and piece
    // 2 of "type:effect:order". A form without a type or an effect keeps the default for it.
    search.order = TargetSearch::Order(TargetSearch::strToVar(pieces.back()));
    if (pieces.size() >= 2) search.type = TargetSearch::Type(TargetSearch::strToVar(pieces[0]));
    if (pieces.size() == 3) {
        search.effect =
            orReport(SkillEffect::getSkillEffect(pieces[1]), "없는 스킬이펙트를 서치하려고 함. %s", pieces[1]);
    }
    return search;
}

void readSearches(const TableRow& row, BaseSkillRank& rank) {
    for (const std::string& entry : row.list(Column::searches)) rank.targetSearches.push_back(readSearch(entry));
    // Guarantees at least one search, which front() relies on just below.
    if (rank.targetSearches.empty()) rank.targetSearches.emplace_back();
    if (row.number(Column::targetNum) == everyTarget) {
        // Only the type and the effect of the first search are cleared; its order and any further
        // searches stay as read.
        rank.targetSearches.front().type = TargetSearch::none;
        rank.targetSearches.front().effect = nullptr;
    }
    rank.searchReset = TargetSearch::Reset(TargetSearch::strToVar(row.text(Column::searchReset)));
}

void readElements(const TableRow& row, BaseSkillRank& rank) {
    for (const auto& [column, element] : elementColumns) rank.setSkillElementStruct(element, row.text(column));

    // This cell holds "element:value" entries. The word is checked before the number of pieces, so
    // a misspelt element is reported as unknown even when its value is missing too.
    for (const std::string& entry : row.list(Column::extra)) {
        const std::string word = StringVector(entry, ':').piece(0);
        const SkillElement::Type element = SkillElement::strToVar(word);
        // Children come from their own column, where each has a condition and is linked by name
        // after the whole table is read.
        if (element == SkillElement::childSkill) {
            logDataError("차일드스킬은 따로 컬럼에 입력해야 함");
        } else if (element == SkillElement::none) {
            logDataError("없는 스킬엘레먼트 입력 %s\n", word);
        } else if (const auto pieces = row.split(Column::extra, entry, ':', 2)) {
            rank.setSkillElementStruct(element, pieces->at(1));
        }
    }
}

/// An effect strikes the way its skill does, so the skill hands its attribute and targeting down to it.
void readEffects(const TableRow& row, BaseSkillRank& rank, std::size_t rankIndex) {
    // An empty cell means that the rank has no projectile and is no error.
    if (const std::string& name = row.text(Column::projectile); !name.empty()) {
        rank.projectile = orReport(BaseObject::getBaseProjectile(name), "프로젝타일 데이터 오류 %s\n", name);
    }
    for (const std::string& name : row.list(Column::effects)) {
        SkillEffect* effect = findByName(SkillEffect::allSkillEffectMap, name);
        if (!effect) {
            logDataError("없는이펙트를 로딩하려고 한다 %s %s", row.text(Column::name), name);
            continue;
        }
        // Takes the effect rank with the same index as the skill rank, or the first when the
        // effect has fewer. For an effect of 3 ranks, skill rank index 2 uses index 2 and skill
        // rank index 3 uses index 0.
        SkillEffectRank& effectRank = effect->ranks[rankIndex < effect->ranks.size() ? rankIndex : 0];
        // The effect is shared through the map, not copied, so another skill that names the same
        // effect rank sets these values again. Passive ranks are left as they were loaded.
        if (!effectRank.isPassive()) {
            effectRank.setAttribute(rank.attribute, rank.targetType, rank.sureHit, rank.objectTypes);
        }
        // The order of the cell is kept, and a name that was not found leaves no gap.
        rank.effects.push_back(effect);
    }
}

/// The child skills that a rank names; they may be defined further down the table.
struct NamedChildren {
    BaseSkill* skill;
    // An index rather than a pointer to the rank, because adding a further rank to the same skill
    // may move those already there.
    std::size_t rankIndex;
    ConditionLists<ChildSkillCondition, std::string> names;

    // Needs the whole table, since it looks up every child by name and reads its first rank.
    void link() const {
        names.forEach([&](ChildSkillCondition::Type condition, const std::string& name) {
            const BaseSkill* child = BaseSkill::getBaseSkill(name);
            // A missing child is reported and left out; the other children of the rank are still
            // linked.
            if (!child) return logDataError("%s스킬이 없는 %s스킬을 차일드스킬로 넣으려한다", skill->name, name);

            const BaseSkillRank& childRank = child->ranks.front();
            // Only the child's first rank is examined, and a failure is only reported: the child
            // is added below in either case.
            if (childRank.rangeType == Range::single &&
                childRank.getSkillElementValue(SkillElement::usedAsParent) == 0) {
                logDataError("%s스킬의 차일드 스킬인 %s에서 문제발생: 차일드스킬은 single타겟타입이 있음.\n",
                             skill->name, name);
            }
            skill->ranks[rankIndex].childSkills.add(condition, {.skill = child});
        });
    }
};

const BaseObject* objectOrProjectile(const std::string& name, std::string_view complaint) {
    // Objects come first, so a name that both tables know gives the object. The complaint is made
    // only when neither has it.
    const BaseObject* object = BaseObject::getBaseObject(name);
    return orReport(object ? object : BaseObject::getBaseProjectile(name), complaint, name);
}

}  // namespace

void DataReader::loadBaseSkill() {
    std::vector<NamedChildren> allChildren;
    forEachRow("BaseSkill.csv", Column::count, [&](const TableRow& row) {
        // The first row of a name creates the skill, and later rows with that name find it again
        // and add ranks to it.
        BaseSkill& skill = BaseSkill::allBaseSkillMap[row.text(Column::name)];
        skill.name = row.text(Column::name);
        // Taken before the new rank is added, so it is that rank's index: 0 for the first row of a
        // skill, 1 for the second.
        const std::size_t rankIndex = skill.ranks.size();
        BaseSkillRank& rank = skill.ranks.emplace_back();

        // These steps depend on their order: readEffects hands on the attribute, the sure hit and
        // the targeting that readUse and readTargeting have put into the rank.
        readPresentation(row, rank);
        readPrice(row, rank);
        readUse(row, rank);
        readTargeting(row, rank,
                      PendingLinks::get().skillRanks.emplace_back(PendingLinks::SkillRank{&skill, rankIndex}));
        readSearches(row, rank);
        readElements(row, rank);
        readEffects(row, rank, rankIndex);
        allChildren.push_back(
            {&skill, rankIndex,
             readConditionLists<ChildSkillCondition>(row, Column::children, "", "차일드스킬 (조건) 잘못입력")});
    });

    // By now every skill in the map has at least one rank, which link() needs when it reads the
    // child's first.
    for (const NamedChildren& children : allChildren) children.link();
    linkEffectsToSkills();
}

// Has to run after both the skills and the objects are loaded. It is the second half of
// readTargetCondition and turns the names stored there into pointers.
void linkSkillsToObjects() {
    // The exchange takes the list and leaves an empty one behind, so a second call adds no object
    // twice.
    for (const PendingLinks::SkillRank& pending : std::exchange(PendingLinks::get().skillRanks, {})) {
        BaseSkillRank& rank = pending.skill->ranks[pending.index];
        for (const std::string& name : pending.exceptObjects) {
            rank.exceptObjects.push_back(
                objectOrProjectile(name, "없는 오브젝트를 exceptObjectpList에 넣으려고 한다. %s"));
        }
        for (const std::string& name : pending.onlyObjects) {
            rank.onlyObjects.push_back(objectOrProjectile(name, "없는 오브젝트를 onlyObjectpList에 넣으려고 한다. %s"));
        }
    }
}

void DataReader::loadHeroSkill() {
    forEachRow("HeroSkill.csv", HeroSkillColumn::count, [](const TableRow& row) {
        const std::string& name = row.text(HeroSkillColumn::skill);
        // One cell decides two things: from 0 up the hero owns the skill, and only 0 to 7 equips
        // it. Slot 3 is owned and equipped, 9 is owned but unequipped, and -1 is neither.
        const int slot = row.integer(HeroSkillColumn::defaultSlot);
        HeroSkill::heroSkillList.push_back({
            .skill = orReport(BaseSkill::getBaseSkill(name), "%s 없는 스킬을 영웅스킬에 넣으려고 한다.", name),
            .requiredLevel = toInt<unsigned>(row.number(HeroSkillColumn::requiredLevel)),
            .defaultSlot = slot,
            .owned = slot >= 0,
            .equippedSlot = slot >= 0 && slot <= lastDefaultSlot ? slot : HeroSkill::noSlot,
        });
    });
}

}  // namespace dusk
