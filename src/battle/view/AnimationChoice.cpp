/*
 * Turns the state of an object into a call on its animation, anew each frame. Both entry points
 * first ask whether something is being done to the object, then whether it moves, and then look at
 * its skill or its rest; the first answer that fits decides. Nothing is remembered here: what is
 * playing is read back from the animation itself. Where a branch starts nothing, the current
 * animation simply goes on.
 */
#include "battle/view/AnimationChoice.h"

#include "battle/view/ObjectAnimation.h"
#include "battle/view/Pace.h"
#include "world/World.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

/// Starts an animation that is not the current one.
void ensure(ObjectAnimation& animation, std::string_view name, const Playback& playback) {
    // A running animation keeps the playback it was started with, so a change of haste shows only
    // when another one starts. Without this check a loop would begin again at every frame.
    if (animation.getState() != AnimationState::strToVar(name)) animation.playAnimation(name, playback);
}

void keepLooping(ObjectAnimation& animation, std::string_view name, float pace = 1) {
    ensure(animation, name, {.speed = pace, .loop = true});
}

/// Walks are asked for every frame, because they follow the pace and the direction as they run.
void walk(ObjectAnimation& animation, std::string_view name, float pace, bool backwards = false) {
    animation.playAnimation(name, {.speed = pace, .loop = true, .reverse = backwards});
}

/// Shows what is being done to the object. False when it is its own master.
bool showHelplessness(ObjectAnimation& animation, const GameObject& object) {
    // The order settles what shows when several apply. A throw comes before death, so a dead
    // object still being knocked back shows the throw first. Stun asks for a living object, so one
    // that dies stunned goes on to "die".
    if (object.hasAny({Stat::knockBack, Stat::pull})) {
        keepLooping(animation, "knockback");
    } else if (object.hasAny({Stat::stun, Stat::sleep, Stat::freeze}) && object.isAlive()) {
        keepLooping(animation, "stun");
    } else if (object.isFinished()) {
        animation.fadeOut();
    } else if (object.isDead()) {
        ensure(animation, "die", {});
        if (object.has(Stat::dieShadowFade)) animation.shadowFadeOut(object.stat(Stat::dieShadowFade));
    } else {
        return false;
    }
    return true;
}

void showChannel(ObjectAnimation& animation, std::string_view channeling, std::string_view ready, float pace) {
    // Either of the two counts as already showing, so a ready pose begun during the casting stays
    // when the channelling starts.
    for (const std::string_view name : {channeling, ready}) {
        if (animation.getState() == AnimationState::strToVar(name)) return;
    }
    // An object without a channelling animation makes do with the ready pose.
    keepLooping(animation, animation.hasAnimation(channeling) ? channeling : ready, pace);
}

void showChanneling(ObjectAnimation& animation, ChangeImageType::Type image, float pace) {
    switch (image) {
        case ChangeImageType::attack1: return keepLooping(animation, "attack1", pace);
        case ChangeImageType::attack2: return keepLooping(animation, "attack2", pace);
        case ChangeImageType::attack3: return keepLooping(animation, "attack3", pace);
        case ChangeImageType::directed: return showChannel(animation, "channeling_directed", "ready_directed", pace);
        case ChangeImageType::omni: return showChannel(animation, "channeling_omni", "ready_omni", pace);
        default: return;
    }
}

// Only the omni and directed images have a ready pose; for the attack images the current animation
// goes on.
void showCasting(ObjectAnimation& animation, ChangeImageType::Type image, float pace) {
    if (image == ChangeImageType::omni) keepLooping(animation, "ready_omni", pace);
    if (image == ChangeImageType::directed) keepLooping(animation, "ready_directed", pace);
}

void showIdleness(ObjectAnimation& animation, const GameObject& object) {
    keepLooping(animation, "idle", object.stat(Stat::idleAniSpeed));
}

void showHeroWalkingWith(const ExBaseSkill& skill, ObjectAnimation& animation, const GameObject& hero) {
    const bool omni = skill.rank.changeImage == ChangeImageType::omni;
    // Other images have no walking variant, so the animation that is playing stays while the hero
    // walks.
    if (!omni && skill.rank.changeImage != ChangeImageType::directed) return;
    if (skill.state == ExSkillState::channeling) {
        walk(animation, omni ? "cast_omni_walk" : "cast_directed_walk", hastePace(hero), walksBackwards(hero));
    } else if (skill.state == ExSkillState::casting) {
        walk(animation, omni ? "ready_omni_walk" : "ready_directed_walk", hastePace(hero), walksBackwards(hero));
    }
}

void showMovingHero(ObjectAnimation& animation, const GameObject& hero) {
    // A skill in use takes precedence over walking, fear and idling. If the hero stands still
    // meanwhile, nothing new is started.
    if (hero.currentSkill) {
        if (hero.moving) showHeroWalkingWith(*hero.currentSkill, animation, hero);
    } else if (hero.moving) {
        walk(animation, "walk", walkPace(hero), walksBackwards(hero));
    } else if (hero.has(Stat::fear)) {
        walk(animation, "cower_run", walkPace(hero));
        // In fear the hero turns to where he runs, instead of walking backwards;
        // `processHeroAnimation` takes the flip back afterwards.
        animation.setFlip(hero.facing == Facing::left);
    } else {
        showIdleness(animation, hero);
    }
}

void showStandingHero(ObjectAnimation& animation, const GameObject& hero) {
    const ExBaseSkill* skill = hero.currentSkill;
    if (!skill) return hero.has(Stat::fear) ? keepLooping(animation, "cower") : showIdleness(animation, hero);

    const BaseSkillRank& rank = skill->rank;
    // Skills of other types get no ready pose, even while their state is casting.
    const bool takesTime = rank.activeType == ActiveType::casting || rank.activeType == ActiveType::channeling;
    if (skill->state == ExSkillState::channeling) {
        showChanneling(animation, rank.changeImage, hastePace(hero));
    } else if (skill->state == ExSkillState::casting && takesTime) {
        showCasting(animation, rank.changeImage, hastePace(hero));
    }
}

void showMoving(ObjectAnimation& animation, const GameObject& object) {
    // A dash keeps the pose of the skill that began it.
    if (object.hasAny({Stat::rush, Stat::rushPosition}) && object.rushImageType != 0) return;
    walk(animation, object.has(Stat::fear) ? "cower_run" : "walk", walkPace(object));
}

void showSkill(ObjectAnimation& animation, const GameObject& object, const ExBaseSkill& skill) {
    const BaseSkillRank& rank = skill.rank;
    const bool casting = skill.state == ExSkillState::casting;
    const bool lasting = rank.activeType == ActiveType::channeling || rank.activeType == ActiveType::concentration;
    // A lasting skill shows its channelling image from the casting on, whereas `showStandingHero`
    // gives the hero a ready pose first.
    if (skill.state == ExSkillState::channeling || (casting && lasting)) {
        // A value above 0 leaves the current animation alone for the whole skill.
        if (rank.getSkillElementValue(SkillElement::aniNotReplay, &object) > 0) return;
        showChanneling(animation, rank.changeImage, getSkillAniSpeed(object, skill));
    } else if (casting && rank.activeType == ActiveType::casting) {
        showCasting(animation, rank.changeImage, getSkillAniSpeed(object, skill));
    }
}

// Leads from a channel to idling in steps. From `channelingOmni`, one call starts
// "channeling_end_omni"; later calls find the end state and return, so idling does not cut it
// short. An object without such an ending goes straight to the check of the time.
void showRest(ObjectAnimation& animation, const GameObject& object) {
    if (object.has(Stat::fear)) return keepLooping(animation, "cower");

    const AnimationState::State state = animation.getState();
    if (state == AnimationState::channelingEndDirected || state == AnimationState::channelingEndOmni) return;
    const char* ending = state == AnimationState::channelingOmni       ? "channeling_end_omni"
                         : state == AnimationState::channelingDirected ? "channeling_end_directed"
                                                                       : nullptr;
    if (ending && animation.hasAnimation(ending)) return animation.playAnimation(ending, {.speed = hastePace(object)});
    // Until the skill's time is over its last animation stays: busy until 12.5, the object is left
    // alone at 12.4 and idles from 12.5.
    if (World::get()->gameTime >= object.skillBusyUntil) showIdleness(animation, object);
}

}  // namespace

void processHeroAnimation(ObjectAnimation& animation, const GameObject& hero) {
    if (!showHelplessness(animation, hero)) {
        hero.inState(GameObjectState::move) ? showMovingHero(animation, hero) : showStandingHero(animation, hero);
    }
    // Runs after every choice, helplessness included, so no flip outlasts the fear.
    if (!hero.has(Stat::fear)) animation.setFlip(false);
}

void processNormalObjectAnimation(ObjectAnimation& animation, const GameObject& object) {
    if (showHelplessness(animation, object)) return;
    if (object.inState(GameObjectState::move)) return showMoving(animation, object);
    const ExBaseSkill* skill = object.currentSkill;
    // A skill that is only recovering counts as none, which lets the end of a channel and the
    // idling begin.
    skill && skill->state != ExSkillState::recover ? showSkill(animation, object, *skill) : showRest(animation, object);
}

float getSkillAniSpeed(const GameObject& object, const ExBaseSkill& skill) {
    // The 1 is the normal speed, to which both bonuses are added: a haste of 0.5 and an `aniHaste`
    // of 0.2 pass 1.7 to `paceAt`.
    return paceAt(object.stat(Stat::haste) + 1 + skill.rank.getSkillElementValue(SkillElement::aniHaste, &object));
}

}  // namespace dusk
