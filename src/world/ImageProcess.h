#pragma once

#include <string>

#include "world/Link.h"

namespace dusk {

class ExBaseSkill;
class ExSkillEffect;
class GameObject;

/// A request to the battle view to start or stop a visual effect on an object.
/// The world drops the requests of an object that it erases. The skill or effect behind a request may be gone by the
/// time it is read: its link is then null, and `requester` still tells which start a stop belongs to.
struct ImageProcess {
    enum class Kind { play = 0, stop = 1 };
    enum class Source { object = 0, skill = 1, effect = 2 };

    ImageProcess(Kind kind, std::string name, bool loop, GameObject* object, ExBaseSkill* skill = nullptr,
                 ExSkillEffect* effect = nullptr);

    Kind kind;
    std::string name;
    bool loop;
    Source source;
    Link<GameObject> object;
    Link<ExBaseSkill> skill;
    Link<ExSkillEffect> effect;
    const void* requester;  ///< The effect, else the skill, else the object; for comparing only.
};

}  // namespace dusk
