/*
 * Receives the image messages of one game object and has its ObjectAnimation play the matching
 * animation. A message first passes the cases that need no animation, then resets the cast time
 * and goes to the hero's table or to the one for other objects. Casts and roars are paced by
 * haste, whereas attacks are stretched over what is left of the current skill. The observer is
 * registered from construction until destruction, unless the object goes first.
 */
#include "battle/view/ObjectImageObserver.h"

#include "battle/view/ObjectAnimation.h"
#include "battle/view/Pace.h"
#include "world/World.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {

ObjectImageObserver::ObjectImageObserver(ObjectAnimation& animation, GameObject& object)
    : animation_(animation), object_(&object) {
    object.registerObserver(image, this);
}

ObjectImageObserver::~ObjectImageObserver() {
    // An object that has gone has cleared the pointer through receiveMessage, so there is nothing
    // left to unregister from.
    if (object_) object_->removeObserver(image, this);
}

void ObjectImageObserver::receiveMessage(Type, GameObject* object, int message) {
    // A message without an object says that the observed one is gone. Forgetting it here keeps the
    // destructor from calling into it.
    if (!object) object_ = nullptr;
    // Neither a change of team nor a revival reaches the reset of the cast time below.
    if (!object || message == ChangeImageType::teamChange) return;
    if (message == ChangeImageType::revive) return animation_.releaseSpecial();

    animation_.resetCastTime();
    const auto shown = static_cast<ChangeImageType::Type>(message);
    object->isHero() ? showHero(shown) : showOther(shown);
}

void ObjectImageObserver::showHero(ChangeImageType::Type shown) {
    const bool moving = object_->moving;
    const float pace = hastePace(*object_);
    // A cast loops, so that the hero can start and stop walking in the middle of it.
    const Playback cast{.speed = pace, .loop = true, .reverse = moving && walksBackwards(*object_)};
    // Attacks and the first special have no case here, so for a hero they start no animation,
    // although the cast time has been reset by then.
    switch (shown) {
        case ChangeImageType::directed:
            return animation_.playAnimation(moving ? "cast_directed_walk" : "cast_directed", cast);
        case ChangeImageType::omni: return animation_.playAnimation(moving ? "cast_omni_walk" : "cast_omni", cast);
        case ChangeImageType::roar: return animation_.playAnimation("roar", {.speed = pace});
        default: return;
    }
}

void ObjectImageObserver::showOther(ChangeImageType::Type shown) {
    // The pace multiplies the time per frame: a haste of 1 gives a rate of 2 and a pace of 0.5,
    // which plays twice as fast.
    const Playback once{.speed = hastePace(*object_)};
    switch (shown) {
        case ChangeImageType::attack1: return showAttack("attack1");
        case ChangeImageType::attack2: return showAttack("attack2");
        case ChangeImageType::attack3: return showAttack("attack3");
        case ChangeImageType::special1:
            // The shadow fades only for objects that have this stat, whose value is handed on to
            // the fade.
            if (object_->has(Stat::special1ShadowFade))
                animation_.shadowFadeOut(object_->stat(Stat::special1ShadowFade));
            return animation_.playAnimation("special1", once);
        case ChangeImageType::directed: return animation_.playAnimation("cast_directed", once);
        case ChangeImageType::omni: return animation_.playAnimation("cast_omni", once);
        case ChangeImageType::roar: return animation_.playAnimation("roar", once);
        default: return;
    }
}

/// A blow takes as long as its skill does.
void ObjectImageObserver::showAttack(std::string_view name) {
    const ExBaseSkill* skill = object_->currentSkill;
    // Without a current skill there is no end time to fit the blow to, so nothing is played.
    if (!skill) return;
    const bool spansChannel = skill->rank.getSkillElementValue(SkillElement::aniNotReplay, object_) > 0;
    const float end = spansChannel ? skill->times.finishEnd : skill->times.recoverEnd;
    // The skill's times are points on the game clock, so the difference is what remains: an end at
    // 12.5 seen at 12 leaves 0.5.
    animation_.playAnimationByTime(name, end - World::get()->gameTime, false);
}

}  // namespace dusk
