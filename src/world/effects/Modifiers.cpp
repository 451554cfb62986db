// Effects that change an element of one of their target's skills or effects.
#include "engine/core/Log.h"
#include "world/GameObject.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

// Writes modifiers straight into the rank of a live skill or effect and lists them there. Taking
// one back never calculates backwards: the rank is rebuilt or restored, and the modifiers that
// remain count anew. A modifier whose aim the target does not have yet waits in a pending list,
// which is why both removals look there first: a waiting one has changed nothing.
void modify(ElementSlot& cell, ValuesType::Type part, float amount) {
    if (part == ValuesType::multiple) {
        cell *= amount;
    } else if (part != ValuesType::change) {
        cell += amount;
    }
}

/// False when `modifier` was not waiting.
template <typename Pending>
bool stopWaiting(Pending& pending, typename Pending::key_type awaited, const ExSkillEffect* modifier) {
    // Uses `find` because `operator[]` would leave an empty entry behind for each question.
    const auto waiting = pending.find(awaited);
    return waiting != pending.end() && waiting->second.remove(modifier);
}

/// Hands the first child of `giver` on to `receiver`, under the same condition.
void grantFirstChild(const SkillEffectRank& giver, SkillEffectRank& receiver) {
    bool granted = false;
    giver.children.forEach([&](ChildCondition::Type condition, const ChildSkill& child) {
        if (!granted) receiver.children.add(condition, child);
        // `forEach` runs through all children, so this flag is what keeps the second and later
        // ones out.
        granted = true;
    });
}

}  // namespace

void ExSkillEffect::cpBaseSkillModify(bool add) {
    ExBaseSkill* const modified = target->findSkill(cp.rank.aimedSkill);
    if (!modified) return target->pendingSkillModifiers[cp.rank.aimedSkill].push_back(this);

    if (cp.rank.valuePart == ValuesType::change) {
        logLine(LogLevel::info,
                modified->isChild ? "베이스스킬 값 변경 아직 지원하지 않는다" : "베이스스킬 값 변경 아직 미지원");
    }
    modifySkillRank(modified->rank);
    if (add) modified->modifierEffects.push_back(this);
}

void ExSkillEffect::cpBaseSkillEraseAndReset() {
    const BaseSkill* const aimed = cp.rank.aimedSkill;
    if (stopWaiting(target->pendingSkillModifiers, aimed, this)) return;

    // The aim may exist both as a base skill and as a child skill. Only a rank that lists this
    // modifier is rebuilt.
    for (ExBaseSkill* modified : {target->findBaseSkill(aimed), target->findChildSkill(aimed)}) {
        if (modified && modified->modifierEffects.remove(this)) modified->rebuildRank();
    }
}

void ExSkillEffect::modifySkillRank(BaseSkillRank& rank) const {
    modify(rank.elements[cp.rank.aimedElement], cp.rank.valuePart, value);
}

void ExSkillEffect::cpSkillEffectModify(bool add) {
    CpSkillEffect* const modified = target->findCpEffect(cp.rank.aimedEffect);
    if (!modified) return target->pendingEffectModifiers[cp.rank.aimedEffect].push_back(this);

    // Such an effect hands over a child and leaves the elements alone.
    if (grantsChild()) {
        grantFirstChild(cp.rank, modified->rank);
    } else {
        modify(modified->rank.elements[cp.rank.aimedElement], cp.rank.valuePart, value);
    }
    if (add) modified->modifierEffects.push_back(this);
}

void ExSkillEffect::cpSkillEffectEraseAndReset() {
    if (stopWaiting(target->pendingEffectModifiers, cp.rank.aimedEffect, this)) return;

    CpSkillEffect* const modified = target->findCpEffect(cp.rank.aimedEffect);
    if (!modified || !modified->modifierEffects.remove(this)) return;
    modified->restoreRank();
    // With a base of 10, +5 and then x2 make 30. Without the +5 the replay gives 20, where
    // subtracting would give 25. Passing false keeps the modifiers from being listed twice.
    for (ExSkillEffect* modifier : modified->modifierEffects.snapshot()) modifier->cpSkillEffectModify(false);
}

}  // namespace dusk
