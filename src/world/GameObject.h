#pragma once

#include <algorithm>
#include <array>
#include <forward_list>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "data/objects/BaseObject.h"
#include "data/words/SkillWords.h"
#include "world/Link.h"
#include "world/ObjectObserver.h"
#include "world/hero/CostumeItem.h"
#include "world/hero/Inventory.h"
#include "world/objects/EffectList.h"
#include "world/space/FieldPoint.h"
#include "world/space/GridCell.h"

namespace dusk {

struct BaseSkill;
struct BaseSkillRank;
class CpObjectInfo;
class CpSkillEffect;
class ExBaseSkill;
class ExSkillEffect;
class GameObject;
struct HeroSkill;
class RegenCountObject;
struct SkillEffect;
struct SkillEffectRank;
struct ExObjectConditionSkill;
struct Item;

using ObjectList = LinkList<GameObject>;

enum class Facing { right = 0, left = 1 };

/// Everything on the battlefield: the hero, companions, monsters, crystals, summons and projectiles.
/// Nearly all of its state is the stat table that it copies from its prototype. The `World` builds and erases it;
/// whoever keeps a pointer to one beyond the current step keeps a `Link`. Operations that can be refused answer false
/// and change nothing. The implementation is split by topic under `world/objects/` and `world/hero/`.
class GameObject : public BaseObject, public Linkable {
public:
    static constexpr int maxLevel = 60;
    static constexpr int spellSlotCount = 7;
    static constexpr int noCostume = -1;
    static constexpr float turnLock = 0.3f;
    /// The `deathTime` of an object that stays dead until something revives it.
    static constexpr float never = -1;

    /// A bare copy of the prototype, for `World::placeObject` and `World::createObject` to bring to life.
    GameObject(int id, const BaseObject& prototype);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Stats.

    float stat(Stat::Att att) const { return getStatValue(att); }
    /// Whether a condition such as `stun` or `hide` is on.
    bool has(Stat::Att att) const { return stat(att) > 0; }
    bool hasAny(std::initializer_list<Stat::Att> atts) const {
        return std::any_of(atts.begin(), atts.end(), [this](Stat::Att att) { return has(att); });
    }
    void setStat(Stat::Att att, float value) { setStatValue(att, ValuesType::base, value); }
    /// Keeps positions on the field, does the bookkeeping of a death, and raises the conditions that watch the stat.
    void setStatValue(Stat::Att att, ValuesType::Type part, float value);
    void addStatValue(Stat::Att att, ValuesType::Type part, float value);
    void multipleStatValue(Stat::Att att, ValuesType::Type part, float value);
    /// Lets an effect override a stat until `resetStatValue`.
    void changeStatValue(Stat::Att att, ExSkillEffect* effect, float value);
    void resetStatValue(Stat::Att att, ExSkillEffect* effect);
    /// Ends every effect and takes the prototype's stats again, keeping only its place, side and state.
    void resetStats();
    /// Adds to a stat, keeping it between 0 and the stat `maxAtt`.
    void calcMaxValues(float delta, Stat::Att att, Stat::Att maxAtt);

    bool inState(GameObjectState::State state) const { return stat(Stat::state) == static_cast<float>(state); }
    void setState(GameObjectState::State state) { setStat(Stat::state, static_cast<float>(state)); }
    bool isDead() const { return inState(GameObjectState::dead); }
    bool isFinished() const { return inState(GameObjectState::finished); }
    bool isAlive() const { return !isDead() && !isFinished(); }
    bool isHero() const;
    bool isProjectile() const { return type == GameObjectType::projectile; }
    bool onPlayerTeam() const { return stat(Stat::team) == 0; }
    /// The type that others take it for: an illusion passes for its summoner.
    GameObjectType::Type apparentType() const;
    /// A foe whose death counts toward the stage's goals: no projectile, illusion or building.
    bool isCountedFoe() const;
    /// Berserk or confused: it takes everyone for a foe.
    bool isFrenzied() const { return stat(Stat::berserker) != 0 || stat(Stat::confuse) != 0; }
    /// Sleeping, frozen and hidden objects go unnoticed.
    bool canNotice(const GameObject& other) const;
    AIType::Type aiType() const;
    Range::Type rangeType() const;
    int level() const;
    int team() const;
    FieldPoint position() const { return {stat(Stat::x), stat(Stat::y), stat(Stat::z)}; }
    void setPosition(FieldPoint point);
    /// The sign of x in which its team advances.
    float forward() const { return onPlayerTeam() ? 1 : -1; }

    // The step.

    /// One simulation step; false when the object must leave the world.
    bool update();
    /// Makes the hero ready for the next stage: alive, at full strength, with his skills and passives rebuilt.
    void resetObject();
    /// Lets go of the objects that made it, which cannot leave the world while it is active.
    void end();
    void processProjectile();
    bool canProjectileCollision(const GameObject* other) const;
    void killAllSummonObject();
    void killSummonObject(int count);

    // Movement.

    float getDistance(float x, float y) const;
    float getDistance(float x, float y, float z) const;
    /// 0 for none.
    float getDistance(const GameObject* other) const;
    /// Refused while the last turn's lock lasts, unless the object is being pushed, pulled or scared.
    void setDirection(Facing newFacing, float lock = turnLock);
    void modifyAttackDirection();
    /// The speeds are in pixels per second.
    void moveBySpeed(float speedX, float speedY);
    void moveByDirection(float angle, float distance);
    /// One step toward a point; true on arrival.
    bool moveByPosition(float x, float y, float z);
    /// One step toward another object; true on arrival.
    bool move(GameObject* other, bool rush);
    void setKnockBackSpeed(const GameObject* source, float speed);
    void setFearTargetPosition(const GameObject* source, float distance);
    bool checkCanBlockDefense() const;
    /// How near another mover may stand before the two are pushed apart.
    float spreadReach() const;
    void spreadObject();
    /// Pushes this and `other` a little apart; false, and unlinks them, once they have room.
    bool calcDistanceAndSplit(GameObject* other);

    // Life and experience.

    /// Changes life within its bounds and answers the size of the change. Less than 1 life kills.
    /// The dead take neither damage nor healing.
    float calcLife(float delta, GameObject* attacker);
    void revive(float x, float y, float lifeRate, float manaRate);
    void regenLifeMana();
    /// Answers the experience credited. A victim level below 0 means a reward, which is not scaled.
    float calcExp(float amount, int victimLevel);
    /// Ignored outside levels 1 to 60.
    void calcLevelChange(unsigned newLevel, float exp);
    int getDungenStageReviveFee() const;

    // Conditions.

    void useObjectConditionSkill(ObjectCondition::Type condition, GameObject* other, GameObject* target, float value);
    /// Uses the condition's skills with the value 0, then plays its resources.
    void raiseCondition(ObjectCondition::Type condition, GameObject* other, GameObject* target);
    void playResource(ObjectCondition::Type condition);
    void stopResource(ObjectCondition::Type condition, bool send);
    /// The newest record of a condition fires first.
    void addConditionSkill(ObjectCondition::Type condition, const ExObjectConditionSkill& record);
    void removeConditionSkills(ObjectCondition::Type condition, const ExSkillEffect* grantedBy);

    // Owning skills.

    void setBaseSkill();
    /// False for a null skill or one that the object already has.
    bool addBaseSkill(const BaseSkill* skill, float selectChance, int rankNo);
    bool addChildSkill(GameObject* skillOwner, const BaseSkill* skill);
    void removeBaseSkill(const BaseSkill* skill);
    ExBaseSkill* findBaseSkill(const BaseSkill* skill);
    ExBaseSkill* findChildSkill(const BaseSkill* skill);
    /// Among the base skills, then among the child skills.
    ExBaseSkill* findSkill(const BaseSkill* skill);
    float getMaxSkillRange();
    /// Spells are only ever slotted by the player.
    int setAutoEquipSkill() { return 0; }

    // Choosing and using skills.

    void setNPCReserveSkill(GameObject* forced);
    bool checkSkillTarget(const ExBaseSkill* skill, const GameObject* target, const GameObject* center, bool searching,
                          bool npcRules) const;
    /// Takes the targets that a single-target skill may no longer hit out of `list`; false when none is left.
    bool checkSkillAllTarget(const ExBaseSkill* skill, ObjectList& list) const;
    bool checkSkillTargetCond(const ExBaseSkill* skill);
    bool canUseSkillForTargetRange(const ExBaseSkill* skill, const ObjectList& list, bool slack);
    /// A refusal of the hero's sets the world's alert text.
    bool canUseSkillForDemandStuff(const ExBaseSkill* skill) const;
    bool targetTest(const ExBaseSkill* skill, ObjectList& list);
    bool heroTargetTest(const ExBaseSkill* skill, const ObjectList& list) const;
    bool checkGlobalCoolTime(const ExBaseSkill* skill) const;
    void setGlobalCoolTime(const ExBaseSkill* skill);
    /// `user` performs the skill; `triggered` marks a use that a condition or an effect set off.
    void useSkill(ExBaseSkill* skill, GameObject* user, const ObjectList& list, bool triggered);
    void useChildSkill(ChildSkillCondition::Type condition, ExBaseSkill* skill, GameObject* user, float x = 0,
                       float y = 0);
    void consumeDemandStuff(const ExBaseSkill* skill);
    bool consumeTickDemandMana(const ExBaseSkill* skill);
    float getSkillManaDemand(const BaseSkillRank& rank) const;
    /// Drops the targets and the current skill, and cuts the running skills short.
    void resetTargetActivateSkillpList(bool keepMoveCasting, bool blockCast);
    void resetAllActivateSkillpList();
    void immuneMagicBlock();
    /// Keeps a computer-controlled object from choosing a skill and from walking before that moment.
    void restUntil(float time) { nextDecisionTime = skillBusyUntil = time; }

    // Effects.

    /// Puts an effect on this object, to begin in its next effect update. Null when that would feed a trigger circle.
    ExSkillEffect* addEffect(GameObject* effectCaster, ExBaseSkill* skill, const CpSkillEffect& cp,
                             ExSkillEffect* parent = nullptr, float criticalCount = 0,
                             GameObject* valueContext = nullptr, GameObject* labelSource = nullptr);
    void updateExEffects();
    void setPassiveEffect();
    void addPassiveEffect(const SkillEffectRank* rank);
    void removePassiveEffect(const SkillEffectRank* rank);
    /// Count the links to the object's own copy of an effect and of its children; the last removal erases the copy.
    void addCpEffect(const SkillEffectRank* rank);
    void removeCpEffect(const SkillEffectRank* rank);
    void addCpEffectAndActivate(const SkillEffectRank* rank);
    void removeCpEffectAndDelete(const SkillEffectRank* rank);
    CpSkillEffect* findCpEffect(const SkillEffect* effect);
    void addShieldSkillEffect(ExSkillEffect* effect);
    void removeShieldSkillEffect(ExSkillEffect* effect);
    bool checkImmuneShield() const;
    /// These three see only effects that have begun and are not marked for deletion.
    ExSkillEffect* getCondOnceExSkillEffect(const SkillEffect* effect, const ExSkillEffect* except) const;
    void reserveDeleteOnceEffect(const SkillEffect* effect, const ExSkillEffect* except);
    void getCondExSkillEffectVector(std::vector<ExSkillEffect*>& out, const GameObject* effectCaster,
                                    const SkillEffect* effect, const ExSkillEffect* except) const;
    /// Marks the effects on a stat that began before this step, sparing passives and, on request, friendly ones.
    int reserveDeleteEffectByStatAtt(Stat::Att att, bool harmfulOnly = false);
    int reserveDeleteAllHarmfulEffect();
    int getDispelEffectCount() const;
    void deleteAllExSkillEffect();
    void deleteAllExSkillEffectExceptPassive();

    // Observers.

    void registerObserver(ObjectObserver::Type kind, ObjectObserver* observer);
    void removeObserver(ObjectObserver::Type kind, ObjectObserver* observer);
    void sendObserverMessage(ObjectObserver::Type kind, int message);
    bool hasObserver(ObjectObserver::Type kind) const { return !observers_[kind].empty(); }

    // The hero's belongings. An operation on an item that is null or not his is refused.

    /// A new random item that has no place yet; null for no definition.
    ExItem* createExItem(const Item* definition, int levelBonus);
    bool deleteExItem(ExItem* item);
    /// Puts an item into the bag. When that is full the item is deleted and the answer is null; its price then goes
    /// to the hero and is added to `soldGold`, unless that is negative.
    ExItem* getExItem(ExItem* item, int& soldGold);
    ExItem* getItem(const Item* definition, int levelBonus, int& soldGold);
    /// Takes in an item from a save. Answers it when it still needs a cell, because its own is taken or is none.
    /// Worn items are put on afterwards, by `equipItemsFromSavedData`.
    ExItem* getItemFromSavedData(ExItem saved, bool worn, int cell);
    void equipItemsFromSavedData();
    /// What he wore in that slot goes into the cell that the item leaves.
    bool equipItem(ExItem* item);
    /// Takes an item off into `cell`. An item of the same slot that lies there is put on instead; when the cell is
    /// otherwise taken, or is none, the first empty one serves.
    bool unequipItem(ExItem* item, int cell, bool keepEffects);
    void swapInventoryItem(int cellA, int cellB) { inventory.swapCells(cellA, cellB); }
    /// Moves an item into the first empty cell of a page, unless it already lies before that on the page.
    bool moveInvenItem(ExItem* item, int page);
    bool dropItem(ExItem* item, bool keepEffects);
    void dropAllItems();
    void sellItem(ExItem* item);
    void sellInvenItems(int page);
    int findItemIdx() const { return inventory.firstEmptyCell(); }
    int getEmptyInvenCount() const { return Inventory::cellCount - inventory.bagCount(); }
    /// Whether the bag lacks room for that many more.
    bool checkInventoryFull(int count = 1) const { return getEmptyInvenCount() < count; }
    /// Apply and undo what a worn item gives: its attributes (unless they are kept), its effects and its set bonus.
    void addItemEffect(const ExItem* item, bool statsKept);
    void removeItemEffect(const ExItem* item, bool statsKept);
    /// Adds a share of the attributes of somebody's worn items, except life and damage.
    void applyItemStat(const Inventory::Equipment& equipment, float factor);
    /// After all effects were deleted: puts back those of the worn items, their sets and the worn costume.
    void reapplyWornEffects();

    /// Puts an owned spell into a slot, whose holder leaves it. `HeroSkill::noSlot` stands for the first empty one.
    bool equipSkill(HeroSkill& spell, int slot);
    bool unequipSkill(HeroSkill& spell);
    /// Pays for the spell's next rank and raises it.
    bool upgradeSkill(HeroSkill& spell);
    void swapSkill(int slotA, int slotB);
    /// Empties the spell slots, and touches neither the spells nor the skills.
    void resetEquippedSkill() { spellSlots = {}; }

    /// A negative amount is a payment, which is refused when he has too little.
    bool calcGold(int amount);
    bool calcCash(int amount);

    /// Marks a costume as bought; the caller takes the price.
    bool purchaseCostume(int index);
    bool equipCostume(int index);
    bool unequipCostume(int index);
    /// `noCostume` when he wears none.
    int getEquippedCostumeIdx() const;

    // What the hero owns.
    Inventory inventory;
    std::array<HeroSkill*, spellSlotCount> spellSlots{};
    std::vector<CostumeItem> costumes;

    // Who it is and where it came from.
    const int id;
    const BaseObject* const prototype;
    CpObjectInfo* origin = nullptr;           ///< The stage placement that counts it.
    RegenCountObject* groupOrigin = nullptr;  ///< The companion record that counts it.
    Link<GameObject> caster;
    Link<GameObject> owner;  ///< Who reflected this projectile.
    Link<ExBaseSkill> creatingSkill;
    Link<GameObject> burstFrom;  ///< The object out of which a `targetRange` skill shot it.
    Link<GameObject> summoner;
    Link<ExSkillEffect> sourceEffect;  ///< The effect that summoned it.
    ObjectList summons;
    int liveChildren = 0;  ///< Its active projectiles and effects; it stays in the world while there are any.

    // Where it is going.
    GridCell gridCell;
    Facing facing = Facing::right;
    bool moving = false;  ///< It has reached its target point; for the hero, he has walked in this step.
    float moveAngle = 0;  ///< The direction of its last `moveByDirection`, in radians.
    Link<GameObject> spreadPartner;
    Link<GameObject> marchGoal;
    Link<GameObject> rushSource;  ///< What it rushes to or is pulled toward.
    float rushAngle = 0;
    int rushImageType = 0;       ///< The `ChangeImageType` of the skill that makes it dash; 0 for none.
    FieldPoint spectacleOffset;  ///< Where one shot of a volley is drawn, relative to its position.

    // What the HUD asks of the hero.
    bool padActive = false;
    float padAngle = 0;
    bool defendPressed = false;
    bool alertsArmed = true;
    bool held = false;  ///< The current skill was reserved by an aura, so a button may replace it.

    // Its skills and effects.
    std::list<ExBaseSkill> baseSkills;
    std::list<ExBaseSkill> childSkills;
    Link<ExBaseSkill> currentSkill;
    ObjectList targets;  ///< The first is the main target.
    ObjectList penetrationSet;
    ObjectList skillHitSet;
    EffectList effects;
    LinkList<ExSkillEffect> shields;
    std::list<CpSkillEffect> cpEffects;
    /// Modifiers that wait for the skill or effect that they change.
    std::map<const BaseSkill*, LinkList<ExSkillEffect>> pendingSkillModifiers;
    std::map<const SkillEffect*, LinkList<ExSkillEffect>> pendingEffectModifiers;

    // Moments on the game clock.
    float skillBusyUntil = 0;  ///< Before this it neither chooses a skill nor walks.
    float nextDecisionTime = 0;
    float startTime = 0;  ///< A projectile's next burst.
    float deathTime = 0;  ///< 0 while alive; then when it revives, is finished or is erased.

private:
    friend class World;

    struct RunningSkill {
        Link<ExBaseSkill> skill;  ///< Null for a gap.
        int triggerDepth;
    };
    struct Start {
        int level;
        float x;
        float y;
        int team;
        float scale;
    };
    using ConditionSkills = std::vector<std::shared_ptr<ExObjectConditionSkill>>;

    // Construction.cpp
    void initPlaced(const Start& start, float targetX, float targetY);
    void initCreated(const Start& start, GameObject* creator, GameObject* target, ExBaseSkill* skill, float angle);
    void takePlace(const Start& start);
    void inheritFromCaster();
    void launch(float angle);
    FieldPoint aimPoint(float angle);
    void applyLevelStats();
    void refill();
    void enterBattle();
    void forgetSkills();
    void resetBattleProgress();

    // Stats.cpp
    void followPosition(Stat::Att att);
    void raiseStatConditions(Stat::Att att, float before);
    void followDarkEnergy();

    // Step.cpp
    void followDefendButton();
    void updateTimers();
    void updateFlight();
    bool isHinderedBy(Stat::Att condition) const;
    bool updatePush();
    bool updateCompulsion();
    void flee();
    void rushOn();
    void act();
    void updateDeath();
    float endOfDeath() const;
    void finish();
    void beReborn();

    // Movement.cpp and Spreading.cpp
    Facing homeFacing() const { return onPlayerTeam() ? Facing::right : Facing::left; }
    void faceToward(float x);
    void startMoving(bool keepMoveCasting);
    void stand();
    bool stepToward(FieldPoint goal);
    float stepLength() const;
    bool canSpread() const;

    // HeroControl.cpp
    void actAsHero();
    void releaseHeroSkill();
    void attemptHeroSkill(ExBaseSkill& skill);
    const char* aimHeroSkill(const ExBaseSkill& skill);
    void alert(const char* textId) const;

    // NpcControl.cpp
    void actAsNpc();
    void attemptNpcSkill(ExBaseSkill& skill);
    bool decide();
    bool considers(const ExBaseSkill& skill, const GameObject* forced) const;
    void walk();
    void chooseMarchGoal();

    // Projectile.cpp
    void fly();
    void strike();
    void hit(GameObject* target);
    bool hitAround(GameObject* mainTarget, ObjectList* alreadyHit);
    void scheduleBurst();
    bool chainOn();
    void endProjectile();
    void useEndSkills();

    // Skills.cpp
    void startSkill(ExBaseSkill& skill, GameObject* user, const ObjectList& list, bool triggered);
    void updateRunningSkills();
    void unlistRunning(const ExBaseSkill& skill);
    void stopRunningSkills();

    // Life.cpp
    void beKilled(GameObject* attacker);
    void die();
    void leaveOrigins();
    void undoDeathCounts();

    void addCostumeEffect(const CostumeItem& costume);

    /// In order of registration. Singly linked, since every object carries one for each type and most stay empty.
    std::array<std::forward_list<ObjectObserver*>, ObjectObserver::typeCount> observers_;
    std::vector<RunningSkill> runningSkills_;
    std::map<ObjectCondition::Type, ConditionSkills> conditionSkills_;
    std::map<int, float> globalCoolEnds_;  ///< By group.
    ObjectList chainSet_;
    float turnLockedUntil_ = 0;
    float spawnDelayEnd_ = 0;
    float fearTime_ = 0;
    float maxSkillRange_ = -1;
    int triggerDepth_ = 0;     ///< Of the chain of skills that made this projectile.
    bool holding_ = false;     ///< A concentration skill's projectile that has hit, and now just stays on its target.
    bool spawnedFoe_ = false;  ///< It counts in `World::foeAlive`.
    bool dying_ = false;
};

/// Whether `value` meets the threshold of a condition skill: a limit for the rate conditions, else an exact match.
bool checkConditionValue(ObjectCondition::Type condition, float threshold, float value);

}  // namespace dusk
