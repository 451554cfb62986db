#pragma once

#include <array>
#include <vector>

#include "data/skills/BaseSkill.h"
#include "world/Link.h"
#include "world/skills/ExChildSkill.h"
#include "world/skills/ExSkillState.h"

namespace dusk {

class CpSkillEffect;
class ExSkillEffect;
class GameObject;
struct FieldPoint;
struct SkillEffectRank;

/// One skill as one object owns it: a private copy of a rank, the clock of the current use, and its targets.
///
/// A use runs ready, casting, channeling or hit, finish, recover, delay and cooldown. A use that loses its targets or
/// its user is cut short. A rank number that the definition lacks gives a skill that does nothing.
class ExBaseSkill : public Linkable {
public:
    /// A cool time, and so a `coolEnd`, that never runs out.
    static constexpr float never = -1;

    /// The moments of the current use on the game clock, and its two counters.
    struct PhaseTimes {
        float coolEnd = 0;
        float castEnd = 0;
        float nextTickAt = 0;
        float tickCount = 0;
        float hitAt = 0;
        float finishEnd = 0;
        float recoverEnd = 0;
        float delayEnd = 0;
        float nextTickDemandAt = 0;
        float criticalCount = 0;  ///< How many of the next hits are sure to be critical.
        float nextChargeAt = 0;
    };

    /// The rank's timing elements as they stood when the use started, scaled by the user's haste.
    struct ElementCache {
        float coolTime = 0;
        float castingTime = 0;
        float channelingTime = 0;
        float channelingStartTime = 0;
        float channelingCount = 0;
        float hitTime = 0;
        float finishTime = 0;
        float recoverTime = 0;
        float delayTime = 0;
        float tickDemandTime = 0;
        float chargePointTime = 0;
        float chargeMaxPoint = 0;
    };

    /// Copies the rank and links its effects. The owner stores the skill and then calls `linkChildSkills`.
    ExBaseSkill(GameObject* owner, const BaseSkill* baseSkill, float selectChance, int rankNo);
    ExBaseSkill(const ExBaseSkill&) = delete;
    ExBaseSkill& operator=(const ExBaseSkill&) = delete;

    /// Gives the owner the rank's child skills. Apart from construction, so that a circle of them finds this skill.
    void linkChildSkills();
    /// Becomes another rank of the same skill, keeping the modifiers that are on it and on its effects.
    void setRank(int newRankNo);
    /// Takes the rank from the definition again and applies each of `modifierEffects` to it once.
    void rebuildRank();

    /// Starts a use; the first `update` then times it.
    void begin(GameObject* newUser, const LinkList<GameObject>& newTargets);
    /// Runs every phase that is due. False when the use is over.
    bool update();
    /// Enters a phase and tells whether it is already due.
    bool setSkillState(ExSkillState::State newState);
    /// Lets go of the targets and of all that the use keeps alive; the next update ends the use or cools it down.
    void resetTarget();
    /// Back to a clean `ready`, with no cooldown.
    void resetSkillElement();
    /// Makes a use that is cut short go into cooldown instead of ending.
    void castingBlockOn() { castBlocked = true; }
    /// Starts the cooldown that a `linkedCooltime` skill puts off until its effect ends.
    void startLinkedCooldown();

    bool nowActivate() const { return state != ExSkillState::ready; }
    /// Whether the skill is ready, or will be by the end of its present recovery.
    bool canSelectNPCSkill() const;
    /// Whether a skill may be used is its owner's decision, never the skill's own.
    bool checkCanUseSkill() const { return false; }
    /// A use leaves nothing to clean up.
    void end() {}

    const BaseSkillRank* getBaseSkillRank() const { return &rank; }
    /// The rank of an effect that goes with this rank of the skill; the first when the effect has too few.
    const SkillEffectRank* getSkillEffectRank(const SkillEffect* effect) const;
    /// Whether the skill is aimed at one main target.
    bool isSingle() const;
    bool isConcentration() const;
    /// What the skill's times are divided by when `object` uses it against `target`.
    float hasteFactor(const GameObject* object, const GameObject* target) const;

    void makeCpEffectAndLink(GameObject* effectOwner, const SkillEffectRank* effectRank);
    /// Puts each of the skill's effects on `target`.
    void skillEffectActivate(GameObject* caster, GameObject* target, float criticalCount,
                             GameObject* valueContext = nullptr, GameObject* labelSource = nullptr);

    void playResource(ChildSkillCondition::Type condition);
    void stopResource(ChildSkillCondition::Type condition);

    // What the skill is.
    const BaseSkill* const baseSkill;
    BaseSkillRank rank;
    int rankNo;          ///< From 1.
    float selectChance;  ///< In percent: how often a computer-controlled owner considers it.
    bool isChild = false;
    LinkList<CpSkillEffect> cpEffects;
    LinkList<ExSkillEffect> modifierEffects;
    std::array<std::vector<ExChildSkill>, ChildSkillCondition::count> childSkills;

    // The current use.
    ExSkillState::State state = ExSkillState::ready;
    Link<GameObject> user;
    LinkList<GameObject> targets;
    bool triggered = false;  ///< A condition or an effect set it off, not the user's own choice.
    float posX = 0;          ///< Where the objects of a `projectilePosition` skill appear.
    float posY = 0;
    float startTime = 0;
    PhaseTimes times;
    ElementCache elementCache;
    LinkList<ExSkillEffect> ownEffects;  ///< What a concentration skill keeps alive.
    LinkList<GameObject> summons;
    float nextTryAt = 0;        ///< Before this a computer-controlled owner does not look for targets for it again.
    bool chargeShown = false;   ///< The notice that the spell is charged was given for this use.
    bool targetsReset = false;  ///< Set by `resetTarget`: the next update ends the use or cools it down.
    bool castBlocked = false;   ///< Set by `castingBlockOn`: a use cut short goes into cooldown instead of ending.

private:
    /// How a step leaves the use.
    enum class Step { wait, again, over };

    float element(SkillElement::Type which) const;
    float userElement(SkillElement::Type which) const;
    void copyRank();
    void linkEffects();

    Step runStep();
    Step goTo(ExSkillState::State next);
    Step endUse();
    Step stepReady();
    Step stepCooldown();
    Step stepCasting();
    Step stepStrike();
    Step stepAftermath();

    void cacheElements();
    void scheduleUse();
    void scheduleFinish(float finishEnd);
    float channelLength() const;
    void charge();
    Step releaseCast();
    bool coolDownIfBlocked();
    Step abortStrike(bool targetsFailed);
    Step finishEarly();
    bool isButtonReleased() const;
    bool takeLostTargets();
    /// False, with the targets released, when a single-target skill can no longer reach them.
    bool checkTargets(bool slack);
    void releaseTargets();
    void releaseTargetsIfSpent();
    void showImageChange(ChangeImageType::Type first, ChangeImageType::Type last);

    bool payUpkeep();
    bool moveToFreshTarget();
    Step afterHit();
    void occupyUser();
    void refreshTargets();
    void ambush();
    void deliverHit();
    void shoot();
    void shootAhead();
    void shootAtTargets(int shotsEach);
    GameObject& makeShot(const FieldPoint& from, GameObject* target, float angle = 0);
    void penetrateNewcomers();
    void countModifierUses();

    Link<GameObject> owner_;
    Link<GameObject> firstTarget_;  ///< The first of `targets` when the present update began.
};

}  // namespace dusk
