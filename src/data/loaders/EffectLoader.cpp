/*
 * Builds skill effect ranks from the rows of SkillEffect.csv and resolves the names in them in two
 * later passes. Each row becomes one rank and is also copied into PendingLinks, because the
 * effects, skills and objects it names may not be loaded yet. linkEffectsToSkills goes over the
 * kept rows to settle aims and children; linkEffectsToObjects goes over them again for summons and
 * empties the list. The passes must therefore run in that order, after the tables they look names
 * up in.
 */
#include "data/loaders/Loading.h"
#include "data/objects/BaseObject.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/SkillEffect.h"

namespace dusk {
namespace {

using Aim = SkillEffectRank::Aim;

// The enumerators stand in the order of the cells, so a column added to the table needs its name
// at the same place here. That also moves count, the number of cells loadSkillEffect asks of a
// row.
struct Column {
    enum {
        name,
        nameId,
        descriptionId,
        images,
        sounds,
        stackCount,
        type,
        attribute,
        target,
        sureHit,
        duplicate,
        prob,
        aim,
        valuePart,
        children,
        minValue,
        maxValue,
        criticalProb,
        criticalProduct,
        durationTime,
        tickTime,
        tickCount,
        shield,
        activeCount,
        absorbValue,
        innerCoolTime,
        extra,
        count
    };
};

// Cells whose text goes to setElementStruct as it stands. The shield, extra and children columns
// are read elsewhere.
constexpr std::pair<int, Element::Type> elementColumns[] = {
    {Column::duplicate, Element::duplicate},       {Column::prob, Element::prob},
    {Column::minValue, Element::minValue},         {Column::maxValue, Element::maxValue},
    {Column::criticalProb, Element::criticalProb}, {Column::criticalProduct, Element::criticalProduct},
    {Column::durationTime, Element::durationTime}, {Column::tickTime, Element::tickTime},
    {Column::tickCount, Element::tickCount},       {Column::activeCount, Element::activeCount},
    {Column::absorbValue, Element::absorbValue},   {Column::innerCoolTime, Element::innerCoolTime},
};

// A passive rank starts out as having an attribute, so reportRanksWithoutAttribute passes over it
// even when its cell gives none. sureHit is stored before the early return and so is kept for a
// rank without an attribute.
void readAttribute(const TableRow& row, SkillEffectRank& rank) {
    rank.hasAttribute = rank.isPassive();
    rank.sureHit = row.flag(Column::sureHit);

    const Attribute::Att attribute = Attribute::strToVar(row.text(Column::attribute));
    if (attribute == Attribute::none) return;

    const StringVector words = row.list(Column::target);
    ObjectTypeFilter objectTypes;
    // Word 0 is the target type, so the object filters start at 1. The first word without a prefix
    // ends the list: with enemy, -building, boss, @hero, the filter takes -building and stops at
    // boss, and @hero is not read.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (!readObjectType(words[i], objectTypes)) break;
    }
    rank.setAttribute(attribute, TargetType::strToVar(words.piece(0)), rank.sureHit, objectTypes);
}

void readElements(const TableRow& row, SkillEffectRank& rank) {
    for (const auto& [column, element] : elementColumns) rank.setElementStruct(element, row.text(column));

    for (const std::string& entry : row.list(Column::extra)) {
        const Element::Type element = Element::strToVar(StringVector(entry, ':').piece(0));
        // A childSkill entry is passed over without a log line, just like a word that is no
        // element.
        if (element == Element::none || element == Element::childSkill) continue;
        if (const auto pieces = row.split(Column::extra, entry, ':', 2)) rank.setElementStruct(element, pieces->at(1));
    }
}

SkillEffectRank readRank(const TableRow& row) {
    SkillEffectRank rank;
    rank.nameId = row.text(Column::nameId);
    rank.descriptionId = row.text(Column::descriptionId);
    // The empty complaint skips an entry with an unknown condition without a log line, unlike
    // readImages and readSounds.
    rank.images = readConditionLists<ChildCondition>(row, Column::images, "", {});
    rank.sounds = readConditionLists<ChildCondition>(row, Column::sounds, ".ogg", {});
    // A count of 0 leaves the rank's default in place.
    if (const int stackCount = row.integer(Column::stackCount)) rank.stackCount = stackCount;
    rank.type = SkillEffectType::strToVar(row.text(Column::type));
    rank.aimedStat = Stat::strToVar(row.text(Column::aim));
    // The word "none" is a settled aim, not an unknown one. Other text that is no stat leaves aim
    // untouched, and linkEffectsToSkills hands the rank to linkAim if it is still unresolved then.
    if (rank.aimedStat != Stat::none || row.text(Column::aim) == "none") rank.aim = Aim::stat;
    rank.valuePart = ValuesType::strToVar(row.text(Column::valuePart));
    rank.shield = Shield::strToVar(row.text(Column::shield));
    readAttribute(row, rank);
    readElements(row, rank);
    return rank;
}

/// Resolves "effect:element", "skill:element" or "heroSkill:skill".
void linkAim(const TableRow& row, SkillEffectRank& rank) {
    const StringVector pieces(row.text(Column::aim), ':');
    if (pieces.size() < 2) {
        return logDataError("데이터 오류. 아직 구현안된 Stat을 추가했거나. 머 그런 버그겟지? : %s", rank.owner->name);
    }
    const std::string& name = pieces[0];
    const std::string& word = pieces[1];

    // Effects are tried before skills, so a name that both tables use means the effect.
    // aimedElement holds an Element for an effect and a SkillElement for a skill, so it can only
    // be read together with aim.
    if (const SkillEffect* effect = SkillEffect::getSkillEffect(name)) {
        rank.aim = Aim::effect;
        rank.aimedEffect = effect;
        rank.aimedElement = Element::strToVar(word);
        if (rank.aimedElement == Element::none) logDataError("%s %s 이펙 엘레먼트 오류", rank.owner->name, word);
    } else if (equalsIgnoringCase(name, "heroSkill")) {
        rank.aimedSkill = orReport(BaseSkill::getBaseSkill(word), "스킬이펙트 히어로 스킬 데이터 입력오류");
        // With an unknown hero skill the aim stays unresolved.
        if (rank.aimedSkill) rank.aim = Aim::heroSkill;
    } else if (const BaseSkill* skill = BaseSkill::getBaseSkill(name)) {
        rank.aim = Aim::skill;
        rank.aimedSkill = skill;
        rank.aimedElement = SkillElement::strToVar(word);
        if (rank.aimedElement == SkillElement::none) logDataError("%s 스킬엘레먼트 오류", word);
    } else {
        logDataError("스킬이펙트 타겟 데이터 입력오류");
    }
}

// Relies on the order of ObjectCondition: the conditions with a threshold must stay in one
// unbroken run from chargePointValue to manaRateAbove.
bool takesThreshold(ObjectCondition::Type condition) {
    return condition >= ObjectCondition::chargePointValue && condition <= ObjectCondition::manaRateAbove;
}

/// Resolves "condition:child:target" or "condition:threshold:child:target".
void linkChild(const TableRow& row, const std::string& entry, SkillEffectRank& rank) {
    StringVector pieces(entry, ':');
    if (pieces.size() != 3 && pieces.size() != 4) {
        return logDataError("%s 스킬이펙트 차일드 입력오류, 차일드스킬은 3~4가지벨류로 구성되어야 한다. %s\n",
                            rank.owner->name, entry);
    }

    ChildSkill child;
    const bool onObjectCondition = rank.aimsAt(Stat::objectCondition);
    if (onObjectCondition && takesThreshold(ObjectCondition::strToVar(pieces[0]))) {
        // A condition with a threshold needs all four pieces; an entry of three is dropped here.
        if (!row.split(Column::children, entry, ':', 4)) return;
        child.threshold = CsvParser::getFloatValue(pieces[1]);
        // Taking the threshold out brings both forms to condition, child, target. For example
        // "c:0.3:fire:enemy" gives threshold 0.3 and leaves c, fire, enemy, so the child is at 1
        // and the target at 2 below.
        pieces.erase(pieces.begin() + 1);
    }

    child.target = TargetType::strToVar(pieces[2]);
    child.effect = SkillEffect::getSkillEffect(pieces[1]);
    // The skill is looked up only when no effect has the name, so a child holds one or the other.
    if (!child.effect) child.skill = BaseSkill::getBaseSkill(pieces[1]);

    if (!child.effect && !child.skill) {
        logDataError("%s 스킬이펙트 타겟 데이터 입력오류 차일드로 없는 (%s) 입력\n", rank.owner->name, pieces[1]);
    } else if (onObjectCondition) {
        rank.conditionChildren.add(ObjectCondition::strToVar(pieces[0]), child);
    } else {
        rank.children.add(ChildCondition::strToVar(pieces[0]), child);
    }
}

// Counts ranks, not effects: an effect with three such ranks is logged three times and adds 3 to
// the total.
void reportRanksWithoutAttribute() {
    int count = 0;
    for (const auto& [name, effect] : SkillEffect::allSkillEffectMap) {
        for (const SkillEffectRank& rank : effect.ranks) {
            if (rank.hasAttribute) continue;
            logDataError("%s 이펙트의 attribute가 none이다.\n", name);
            ++count;
        }
    }
    if (count > 0) logDataError("%d개의 skillEffect가 attribute셋팅이 안되어있다.\n", count);
}

}  // namespace

void DataReader::loadSkillEffect() {
    forEachRow("SkillEffect.csv", Column::count, [](const TableRow& row) {
        SkillEffect& effect = SkillEffect::allSkillEffectMap[row.text(Column::name)];
        effect.name = row.text(Column::name);
        // Must come before the rank is appended, so that the present size is the index the rank
        // will get. An index stays right when later rows make ranks grow, where a pointer to the
        // rank might not.
        PendingLinks::get().effectRanks.push_back({&effect, effect.ranks.size(), row});

        SkillEffectRank& rank = effect.ranks.emplace_back(readRank(row));
        rank.owner = &effect;
        // Taken after the append, so numbers start at 1: the rank at index 0 has rankNo 1.
        rank.rankNo = static_cast<int>(effect.ranks.size());
    });
}

void linkEffectsToSkills() {
    for (const auto& [effect, index, row] : PendingLinks::get().effectRanks) {
        SkillEffectRank& rank = effect->ranks[index];
        if (rank.aim == Aim::unresolved) linkAim(row, rank);
        // For a summoning rank the children cell holds the name of an object, which
        // linkEffectsToObjects looks up.
        if (rank.aimsAt(Stat::summon)) continue;
        for (const std::string& entry : row.list(Column::children)) linkChild(row, entry, rank);
    }
    reportRanksWithoutAttribute();
}

void linkEffectsToObjects() {
    // The exchange empties the shared list while the loop runs over the old rows, so the kept rows
    // are freed at the end and a second call finds nothing to do.
    for (const auto& [effect, index, row] : std::exchange(PendingLinks::get().effectRanks, {})) {
        SkillEffectRank& rank = effect->ranks[index];
        const std::string& name = row.text(Column::children);
        if (!rank.aimsAt(Stat::summon) || name.empty()) continue;
        rank.summon = orReport(BaseObject::getBaseObject(name), "없는 오브젝트를 소환수로 로딩하려고 했다 %s", name);
    }
}

}  // namespace dusk
