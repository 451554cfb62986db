#pragma once

#include <optional>
#include <vector>

#include "data/skills/BaseSkill.h"
#include "world/GameObject.h"

namespace dusk {

/// One search for the objects that a skill reaches: gathers the candidates around the skill's area, filters them, and
/// orders and limits them as the skill's rank asks. Users go through `World::searchSkillTarget`.
struct SkillSearch {
    GameObject& caster;
    GameObject& center;
    const ExBaseSkill& skill;
    GameObject* mainTarget;      ///< What the rank's expressions are evaluated against; may be null.
    const ObjectList* excluded;  ///< May be null.
    bool useCheckRange;
    bool chain;
    bool aroundKeptCenter;  ///< The splash of a `singleRange` skill, which has a size and a count of its own.
    bool npcRules;

    /// Best first.
    std::vector<GameObject*> run() const;

private:
    struct Area {
        FieldPoint origin;
        float reach;
    };
    struct Ranked {
        bool preferred;
        float key;
        GameObject* object;
    };

    float element(SkillElement::Type element) const;
    float baseLength() const;
    std::optional<Area> area() const;
    std::vector<GameObject*> getSkillObjectVectorWithIdx(const Area& area) const;
    std::vector<GameObject*> incomingProjectiles() const;
    bool accepts(const GameObject& object) const;
    bool prefers(const GameObject& object) const;
    float sortingDistance(const GameObject& object, FieldPoint origin) const;
    std::optional<float> sortKey(const GameObject& object, FieldPoint origin) const;
    std::vector<GameObject*> best(const std::vector<GameObject*>& found, FieldPoint origin) const;
    int limit() const;
};

}  // namespace dusk
