#pragma once

/// Which animation an object's state calls for. The view asks every frame; what is playing already goes on.
namespace dusk {

class ExBaseSkill;
class GameObject;
class ObjectAnimation;

/// The hero faces right and walks backwards to the left; only fear turns him round.
void processHeroAnimation(ObjectAnimation& animation, const GameObject& hero);
void processNormalObjectAnimation(ObjectAnimation& animation, const GameObject& object);

/// The factor on the time per frame while `object` uses `skill`.
float getSkillAniSpeed(const GameObject& object, const ExBaseSkill& skill);

}  // namespace dusk
