#pragma once

#include <set>

namespace dusk {

class GameObject;
class Stage;
struct BaseObject;
struct BaseSkill;
struct BaseSkillRank;
struct SkillEffect;
struct SkillEffectRank;

/// Loads the animations, effects and sounds of everything that can appear in a stage, so that play reads no file.
/// It follows objects, skills and effects into one another and visits each once; null references are skipped.
class StagePreloader {
public:
    /// Also unloads the sounds of the previous stage that this one does not need.
    static void preload(const Stage& stage, const GameObject& hero);

private:
    void preloadHero(const GameObject& hero);
    void preloadPlacements(const Stage& stage);
    void preloadParty();
    static void exchangeSounds();

    void preloadingObject(const BaseObject* object);
    void preloadingBaseSkillRank(const BaseSkillRank& rank);
    void preloadingSkillEffectRank(const SkillEffectRank& rank);
    void preloadFirstRank(const BaseSkill* skill);
    void preloadFirstRank(const SkillEffect* effect);
    void preloadChildren(const auto& children);
    bool isNew(const void* definition) { return definition && visited_.insert(definition).second; }

    std::set<const void*> visited_;
};

}  // namespace dusk
