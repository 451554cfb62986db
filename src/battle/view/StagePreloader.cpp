/*
 * Walks from the hero, the stage's placements and the hired party through the definitions they
 * refer to, loading what the stage will show and play. Objects, skill ranks and effect ranks call
 * one another recursively, and the visited set ends the walk where they meet again. Animations and
 * particles are loaded along the way, but sounds are only collected by name in the world. Once the
 * walk is complete, that collection is compared with the sounds already loaded, and only the
 * difference is loaded or unloaded.
 */
#include "battle/view/StagePreloader.h"

#include "framework/animation/ZoAnimationManager.h"
#include "framework/audio/ZoAudioEngine.h"
#include "state/companions/HiredManManager.h"
#include "world/World.h"
#include "world/effects/CpSkillEffect.h"
#include "world/skills/ExBaseSkill.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

void preloadResources(const auto& images, const auto& sounds) {
    // Particles load here and now, while sound names wait in the set for exchangeSounds. The set
    // also folds duplicates.
    images.forEach(
        [](auto, const std::string& name) { ZoAnimationManager::sharedManager()->preloadingParticle(name, false); });
    sounds.forEach([](auto, const std::string& name) { World::get()->stageSoundNames.insert(name); });
}

}  // namespace

void StagePreloader::preload(const Stage& stage, const GameObject& hero) {
    // Names left over from the stage before would count as needed and keep their sounds loaded.
    World::get()->stageSoundNames.clear();
    // A new preloader for each stage starts with an empty visited set, so definitions seen for an
    // earlier stage are walked again and their sound names collected anew.
    StagePreloader preloader;
    preloader.preloadHero(hero);
    preloader.preloadPlacements(stage);
    preloader.preloadParty();
    // Has to come last: a sound whose name was not collected yet would be unloaded.
    exchangeSounds();
}

void StagePreloader::preloadChildren(const auto& children) {
    children.forEach([this](auto, const ChildSkill& child) {
        // A child is either a skill or an effect. Whichever it is, its first rank stands for it.
        child.isSkill() ? preloadFirstRank(child.skill) : preloadFirstRank(child.effect);
    });
}

void StagePreloader::preloadHero(const GameObject& hero) {
    preloadingObject(hero.prototype);
    // The hero's skills and effects are followed at the rank they hold, unlike those of objects
    // and companions, which are followed at their first.
    for (const ExBaseSkill& skill : hero.baseSkills) preloadingBaseSkillRank(skill.rank);
    for (const CpSkillEffect& effect : hero.cpEffects) preloadingSkillEffectRank(effect.rank);
}

void StagePreloader::preloadPlacements(const Stage& stage) {
    for (const CpObjectInfo& placement : stage.placements) {
        preloadingObject(placement.info.object);
        for (const ObjectCount& member : placement.info.objectCounts) preloadingObject(member.object);
    }
}

void StagePreloader::preloadParty() {
    for (const CpHiredMan* companion : HiredManManager::get().party()) {
        // The party may have empty places.
        if (!companion) continue;
        preloadingObject(companion->definition->spawn.object);
        for (const SkillEffect* effect : companion->effects) preloadFirstRank(effect);
        for (const CpHiredMan::SkillRank& learned : companion->skills) preloadFirstRank(learned.skill);
    }
}

void StagePreloader::exchangeSounds() {
    World& world = *World::get();
    ZoAudioEngine& audio = *ZoAudioEngine::sharedEngine();
    // If a and b are loaded and the stage needs b and c, then c is loaded, a is unloaded and b is
    // left alone.
    for (const std::string& name : world.stageSoundNames) {
        if (!world.preloadedNames.contains(name)) audio.preloadEffect(name);
    }
    for (const std::string& name : world.preloadedNames) {
        if (!world.stageSoundNames.contains(name)) audio.unloadEffect(name);
    }
    // Both loops above compare against the old set, so it is replaced only after them.
    world.preloadedNames = world.stageSoundNames;
}

void StagePreloader::preloadingObject(const BaseObject* object) {
    // The object is marked before its references are followed. One that leads back to itself, say
    // through a skill that summons it, therefore ends here, as does a null reference.
    if (!isNew(object)) return;
    ZoAnimationManager::sharedManager()->preloadingObject(object);
    preloadingObject(object->nextProjectile);
    for (const SkillEffect* effect : object->passiveEffects) preloadFirstRank(effect);
    preloadResources(object->conditionImages, object->conditionSounds);
    for (const BaseObject::SkillChance& chance : object->skills) preloadFirstRank(chance.skill);
}

void StagePreloader::preloadingBaseSkillRank(const BaseSkillRank& rank) {
    // Ranks are marked by address, so two ranks of one skill are walked separately.
    if (!isNew(&rank)) return;
    preloadChildren(rank.childSkills);
    preloadResources(rank.images, rank.sounds);
    preloadingObject(rank.projectile);
    for (const SkillEffect* effect : rank.effects) preloadFirstRank(effect);
}

void StagePreloader::preloadingSkillEffectRank(const SkillEffectRank& rank) {
    if (!isNew(&rank)) return;
    preloadChildren(rank.conditionChildren);
    preloadingObject(rank.summon);
    preloadChildren(rank.children);
    preloadResources(rank.images, rank.sounds);
}

void StagePreloader::preloadFirstRank(const BaseSkill* skill) {
    // Relies on the skill having at least one rank, since front() of an empty list is undefined.
    // The same holds for effects below.
    if (skill) preloadingBaseSkillRank(skill->ranks.front());
}

void StagePreloader::preloadFirstRank(const SkillEffect* effect) {
    if (effect) preloadingSkillEffectRank(effect->ranks.front());
}

}  // namespace dusk
