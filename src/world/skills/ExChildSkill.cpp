/*
 * Turns a data entry that names a skill or an effect into a link to the owner's own instance,
 * adding a missing skill first but only logging a missing effect.
 */
#include "world/skills/ExChildSkill.h"

#include "data/skills/ChildSkill.h"
#include "engine/core/Log.h"
#include "world/GameObject.h"
#include "world/effects/CpSkillEffect.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {

ExChildSkill ExChildSkill::resolve(GameObject& owner, const ChildSkill& entry) {
    ExChildSkill child;
    child.targetType = entry.target;
    child.threshold = entry.threshold;
    if (entry.isSkill()) {
        if (!owner.findChildSkill(entry.skill)) owner.addChildSkill(&owner, entry.skill);
        // Looked up again, so that a skill added just now is linked too.
        child.skill = owner.findChildSkill(entry.skill);
    } else {
        child.effect = owner.findCpEffect(entry.effect);
        if (!child.effect) logInfo("차일드이펙트 연결이 실패!");
    }
    return child;
}

bool ExChildSkill::isResolved() const {
    return skill || effect;
}

}  // namespace dusk
