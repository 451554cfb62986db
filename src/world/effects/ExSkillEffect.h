#pragma once

#include <vector>

#include "world/DamageNumberSink.h"
#include "world/Link.h"
#include "world/effects/CpSkillEffect.h"
#include "world/skills/ExChildSkill.h"

namespace dusk {

class ExBaseSkill;
class GameObject;
struct BaseSkillRank;

/// One effect that a caster has put on a target: a hit, a damage over time, a buff, a shield or a passive.
///
/// `GameObject::addEffect` makes it, and the target drives it once a step: `begin`, then `update` until that answers
/// false, then `end`; last `referenceRelease`. An effect that misses or is refused answers false from `begin` and has
/// changed nothing. Whatever a lasting effect changes, it undoes when it ends.
class ExSkillEffect : public Linkable {
public:
    /// A duration, a use count or a shield's capacity without limit.
    static constexpr float unlimited = -1;

    /// Only `caster` and `target` must be given. The caster stays in the world until `referenceRelease`.
    ExSkillEffect(GameObject* caster, GameObject* target, ExBaseSkill* skill, const CpSkillEffect& cp,
                  ExSkillEffect* parent, float criticalCount, GameObject* valueContext, GameObject* labelSource);
    ExSkillEffect(const ExSkillEffect&) = delete;
    ExSkillEffect& operator=(const ExSkillEffect&) = delete;

    // Its life.

    /// Rolls and applies the effect, the first time it is called. False when nothing is left to do.
    bool begin();
    bool update();
    void end();
    /// Lets go of the caster, the parent and the children.
    void referenceRelease();
    /// Marks the effect and its children; the next update ends it.
    void reserveDelete();
    /// Ends the effect here and now; one that has not begun never will. Not while it is in `begin` or `update`.
    void finishNow();
    void changeCaster(GameObject* newCaster);

    // What it is.

    const SkillEffectRank* getSkillEffectRank() const { return &cp.rank; }
    /// An element of the rank, evaluated against the caster and the value context.
    float element(Element::Type which) const;
    bool isType(SkillEffectType::Type type) const { return cp.rank.type == type; }
    bool isPassive() const { return isType(SkillEffectType::passive); }
    /// Whether it is the hostile kind, which rolls to hit, meets immunities and can be dispelled.
    bool isHarmful() const { return !cp.rank.sureHit; }
    bool aimsAtStat() const { return cp.rank.aim == SkillEffectRank::Aim::stat; }
    bool aimsAt(Stat::Att att) const { return cp.rank.aimsAt(att); }
    /// Whether it has taken hold and is not marked for deletion.
    bool isLive() const { return running_ && !deleteReserved; }

    // Hitting.

    /// Leaves `result` alone when the effect is neither physical nor magical.
    void calcHit(HitResult& result) const;
    /// Rolls the amount and the critical, and takes the target's defences off damage. 0 unless `result` is a hit.
    void calcValue(float& amount, HitResult& result, bool isTick) const;
    /// False when the target is beyond this effect's reach: finished, or dead and the effect is not one for corpses.
    bool checkDeadAndBeforeDelete() const;

    // What it does to the target.

    /// A one-off change. False for an effect that is not aimed at a stat.
    bool applyInstantEffect(float amount, HitResult result, bool isTick);
    /// Lets the target's shields answer and absorb incoming damage.
    void applyShiledEffect(float& amount, HitResult& result, bool isTick);
    /// Make and undo a lasting change. With `restart`, for a new stack, nothing is played or fired.
    void beginDurationEffect(float amount, float now, bool restart);
    void endDurationEffect(float amount, bool restart);
    /// Change an element of one of the target's skills or effects, or wait until it has one. `add` lists the effect
    /// among the modifiers.
    void cpBaseSkillModify(bool add);
    void cpSkillEffectModify(bool add);
    void cpBaseSkillEraseAndReset();
    void cpSkillEffectEraseAndReset();
    /// The change itself of a skill modifier.
    void modifySkillRank(BaseSkillRank& rank) const;
    void addObjectConditionSkill();
    void removeObjectConditionSkill();

    // Children.

    /// Fires the conditions and the children that a result calls for.
    void hitCheckAndUseChildSkill(HitResult result);
    /// `other` is the attacker or the summon that a child may be aimed at.
    void useChildSkill(ChildCondition::Type condition, GameObject* other = nullptr);
    /// Makes the first usable child skill the caster's next one, unless he has chosen another.
    void setReserveChildSkill(ChildCondition::Type condition);
    void addChildExSkillEffectp(ExSkillEffect* child) { children.push_back(child); }
    void parentChildProcessBeforeDelete();
    void setDurationTimeWithChild(float time);
    void setRemainTickTimeWithChild(float time);

    void playResource(ChildCondition::Type condition, GameObject* object);
    void stopResource(ChildCondition::Type condition, GameObject* object);

    Link<GameObject> caster;
    GameObject* const target;
    Link<GameObject> labelSource;   ///< Whom damage numbers come from, when not the caster.
    Link<GameObject> valueContext;  ///< The third object of value expressions, when not the target.
    Link<ExBaseSkill> skill;
    Link<ExSkillEffect> parent;
    LinkList<ExSkillEffect> children;                   ///< Kept only by a passive, whose children end with it.
    std::vector<ObjectCondition::Type> conditionLinks;  ///< The target's conditions that it has put triggers on.
    CpSkillEffect cp;

    bool begun = false;
    bool deleteReserved = false;
    float count = 0;  ///< Stacks.
    float value = 0;  ///< The amount of all stacks; for a shield, the capacity that is left.
    HitResult hitResult = HitResult::none;
    float activeCount = 0;  ///< The uses that a shield or a skill modifier has left.
    float criticalCount;

    float startTime = 0;      ///< For a shield, when it is ready again.
    float durationStart = 0;  ///< When the lasting change was last made.
    float endTime = 0;
    float nextTickAt = 0;
    float tickEnd = 0;

private:
    class IncomingHit;

    struct Child {
        ChildCondition::Type condition;
        ExChildSkill entry;
    };

    GameObject* context() const;
    /// Whether its children are not its own to fire, but a gift to another effect.
    bool grantsChild() const;
    /// Whether a concentration skill keeps it alive.
    bool isSustained() const;
    void showNumber(HitResult kind, float amount = 0) const;
    void showNumberBeside(GameObject* object, HitResult kind, float amount) const;

    bool start();
    bool isRefused();
    bool meetsSlowImmunity();
    HitResult roll() const;
    void strike(HitResult result);
    bool startDuration(HitResult result);
    bool startTicks(HitResult result);
    void dismissMissedSummons();
    float durationEnd() const;
    /// The end of its duration or of its ticks; 0 when it has neither.
    float plannedEnd() const;
    ExSkillEffect* earlierStack() const;
    /// True when an earlier effect has taken this one in.
    bool joinDurationStack();
    bool joinTickStack();
    void restartWith(float amountPerStack);
    float tickInterval() const;
    bool updateDuration();
    bool updateTicks();
    bool tick();

    float criticalChance() const;
    /// 0 for an effect that cannot be critical.
    float criticalProduct() const;
    float reduceDamage(float damage, HitResult& result, bool isTick) const;

    /// Raises one condition on the caster and its counterpart on the target.
    void announce(ObjectCondition::Type casterSide, ObjectCondition::Type targetSide);
    /// Uses the children of a condition and plays its resources on the target.
    void fireChildren(ChildCondition::Type condition, GameObject* other = nullptr);
    /// Both of the above; only a hostile effect announces itself.
    void react(ObjectCondition::Type casterSide, ObjectCondition::Type targetSide, ChildCondition::Type child);
    /// False when the child refuses the type of its receiver, which stops the children after it too.
    bool applyChildEffect(const ExChildSkill& child, GameObject* other);
    void triggerChildSkill(const ExChildSkill& child, GameObject* other);
    GameObject* childTarget(TargetType::Type selector, GameObject* other) const;
    void extendChildren(float time);

    void changeOnce(float amount);
    void changeBaseValue(float amount);
    void dealDamage(float damage, HitResult result, bool isTick);
    void drainLife(float lost);
    void reflectProjectile(float speedFactor);
    void summon(int number);
    void summonOne(int place);

    void changeStat(float amount);
    void restoreStat(float amount);
    void scaleStat(Stat::Att att, float factor);
    void unscaleStat(Stat::Att att, float factor);
    /// What goes with a stat that stands for a state, such as a stun or a shield.
    void enterState(float amount, float now, bool restart);
    void leaveState(float amount);
    void beginDash();
    void shareItems(float share);

    std::vector<Child> childSkills_;
    float appliedValue_ = 0;  ///< What the lasting change was made with; a shield's `value` runs down.
    float inheritedEnd_ = 0;  ///< When the parent was to end, in case it is gone before this effect begins.
    bool bornAsChild_ = false;
    bool hasParent_ = false;  ///< Outlasts the link: a child stays one when a lasting parent has run out.
    bool running_ = false;
    bool applied_ = false;
};

}  // namespace dusk
