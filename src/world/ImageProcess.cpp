/*
 * Fills in a request and settles its source: an effect wins even when a skill is given too, so a
 * stop matches its start only if both name the same effect, skill or object.
 */
#include "world/ImageProcess.h"

#include "world/GameObject.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {

ImageProcess::ImageProcess(Kind kind, std::string name, bool loop, GameObject* object, ExBaseSkill* skill,
                           ExSkillEffect* effect)
    : kind(kind),
      name(std::move(name)),
      loop(loop),
      source(Source::object),
      object(object),
      skill(skill),
      effect(effect),
      requester(object) {
    if (effect) {
        source = Source::effect;
        requester = effect;
    } else if (skill) {
        source = Source::skill;
        requester = skill;
    }
}

}  // namespace dusk
