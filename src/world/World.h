#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Immortal.h"
#include "world/DamageNumberSink.h"
#include "world/GameObject.h"
#include "world/GameObjectMapObserver.h"
#include "world/ImageProcess.h"
#include "world/PickData.h"
#include "world/TurnOrder.h"
#include "world/WorldState.h"
#include "world/objects/TriggerChain.h"
#include "world/space/ObjectGrid.h"
#include "world/stage/CpStage.h"

namespace dusk {

struct ItemGroup;
class Stage;
struct StageResult;

/// The one battle simulation: its state and clock, every battle object, the player's stage records, and the queues
/// through which sounds, visual effects and notices reach the screen. It creates no node and needs no window.
/// A request that does not fit the current state does nothing.
class World {
public:
    static constexpr int dungeonGroups = 24;
    static constexpr int floorsPerGroup = 10;
    /// A floor or stage number that names none.
    static constexpr int noStage = -1;
    /// What `alertText` and `debugText` hold when there is nothing to show.
    static constexpr const char* noText = " ";

    /// An object that a grid search has found, and how many cells away.
    struct Candidate {
        int ring;
        GameObject* object;
    };
    /// An object that may be crowding another of its side.
    struct Mover {
        FieldPoint position;  ///< Where it stood when its step ended, which orders the movers by y.
        GameObject* object;
    };
    using SpreadCandidates = std::vector<Mover>;

    static World* get();

    // The course of a battle.

    /// One frame: sets a requested stage up, or runs every whole step and second that `dt` completes.
    void update(float dt);
    /// Clears the field for `selectedStage` and leaves the world idle.
    void stageRestart();
    /// Remembers the state in `previousState` and asks the next update to start the stage.
    void requestStart();
    /// Restarts with the first normal stage and requests its start.
    void setTutorialWorld();
    /// Ends a stage that is being played or paused; ignored in any other state.
    void victory();
    void defeat();
    /// True while the simulation runs: playing, or waiting for an outcome to be settled.
    bool isRunning() const {
        return state == WorldState::playing || state == WorldState::defeatPending ||
               state == WorldState::victoryPending;
    }
    bool inDungeon() const;
    /// Loses the continue point of the current dungeon floor's group; nothing outside a dungeon.
    void forfeitDungeonProgress();

    // The player.

    /// Starts a new player, leaving nothing of the previous one. Without the hero's definition `hero` stays null.
    void createHeroAndSetDefaultSetting();
    /// Erases every object, the hero with his items too, and all that is queued for the screen.
    void discardPlayer();
    void createCostumeItemVector();
    void resetValue();
    void resetHero();

    // Objects.

    /// Builds an object that a stage, a companion record or a summoning puts on the field.
    GameObject& placeObject(int level, float x, float y, int team, float scale, const BaseObject* prototype,
                            float targetX, float targetY);
    /// Builds an object that a skill makes, or the hero. Caster, target and skill may be null.
    GameObject& createObject(int level, float x, float y, int team, float scale, const BaseObject* prototype,
                             GameObject* caster, GameObject* target, ExBaseSkill* skill, float angle);
    /// Takes the id that was freed last, or else the next unused one.
    int getObjectIdx();
    /// Counts a foe that has entered during the stage in `foeAlive`, for as long as it lives.
    void countSpawn(GameObject& object);
    /// Steps every object, erases those that have finished, and links the movers that crowd each other.
    void updateAndSpreadGameObject();
    void setSpreadObject(SpreadCandidates& candidates);
    void eraseObjectExceptHero();
    /// Null when the world is empty.
    GameObject* getRandomGameObject();

    /// Keep `grid` in step with an object's position. Projectiles are never in the grid.
    void setObjectGrid(GameObject* object);
    void changeObjectGrid(GameObject* object);
    void removeObjectGrid(GameObject* object);
    GridCell cellOf(const GameObject& object) const;

    void registerObserver(GameObjectMapObserver* observer);
    void removeObserver(GameObjectMapObserver* observer);
    void sendObserverMessage(GameObjectMapObserver::Type type, GameObject* object);

    // Searches.

    /// Puts the foe that `seeker` should go for, if it sees one, into `out`, or into its own targets when that is null.
    void searchTarget(GameObject* seeker, ObjectList* out);
    void getDistanceObjectVectorWithIdx(GameObject* seeker, float range, std::vector<Candidate>& out);
    /// Replaces `out` with the objects that a skill reaches, best first.
    /// With `keepCenter`, a `singleRange` skill searches around the first entry of `out`.
    void searchSkillTarget(GameObject* caster, GameObject* center, const ExBaseSkill* skill, ObjectList& out,
                           bool useCheckRange, const ObjectList* excluded, bool chain, bool keepCenter);
    /// Makes the projectiles that home in on `target` (on anything, when null) fly on to where they last saw it.
    void incapacitateTargetProjectile(GameObject* target);
    /// Raises a condition, with its resources, on every living member of a team.
    void teamUseObjectConditionSkill(float team, ObjectCondition::Type condition, GameObject* other,
                                     GameObject* target);

    // Spawning and rewards.

    void processStageMonster();
    void processHiredMan();
    void nextWave();
    /// Records the clear, reports its milestones and grants the rewards.
    void settleClear();
    void rewardStage(bool firstClear);
    void rewardItem(const ItemGroup* group, int count);
    void rewardItemChoice(const ItemGroup* group, int count);

    // Output.

    void pushSound(const std::string& name);
    void pushImage(const ImageProcess& request);
    /// Hands a damage number to `damageNumbers`, when there is one.
    void showNumber(GameObject* from, GameObject* to, HitResult type, int amount, float x, float y);

    WorldState state = WorldState::startRequested;
    WorldState previousState = WorldState::startRequested;
    float gameTime = 0;
    float endTime = 0;      ///< When a pending defeat or victory is settled.
    float quietSince = -1;  ///< Since when no foe has been alive; -1 while one is.
    int foeAlive = 0;       ///< Living foes that were spawned during the stage.
    bool reviveOffered = false;
    CpStage currentStage;
    TriggerChain triggers;

    std::map<int, GameObject> objects;
    ObjectGrid grid;
    Link<GameObject> hero;
    Link<GameObject> ownCrystal;
    Link<GameObject> foeCrystal;
    Link<GameObject> firstCorruptCrystal;
    ObjectList corruptCrystals;
    Link<ExBaseSkill> pressedSkill;  ///< Written by the HUD every frame.

    Stage* selectedStage = nullptr;  ///< The stage to start next.
    int selectedStageNumber = 0;     ///< The normal stage last started from the map.
    int dungeonFloor = noStage;
    std::array<int, dungeonGroups> dungeonContinue{};  ///< The highest floor cleared in each unfinished group.
    int lastDefence = noStage;
    int bestDefence = 0;
    int bestDungeon = 0;

    std::string alertText = noText;
    std::string debugText = noText;
    std::deque<PickData> pickQueue;
    std::deque<std::string> soundQueue;
    std::deque<ImageProcess> imageQueue;
    std::set<std::string> stageSoundNames;
    std::set<std::string> preloadedNames;
    DamageNumberSink* damageNumbers = nullptr;
    StageResult* stageEndLayer = nullptr;  ///< Registered by the stage-end screen, which owns it.

private:
    friend class Immortal<World>;
    using ObjectPosition = std::map<int, GameObject>::iterator;

    World();

    void createHero();
    void resetCounters();
    void stageInit();
    void placeStartObject(CpObjectInfo& placement);
    /// Lets the grid keep the far end of a stage longer than its columns in columns of its own, so that the searches
    /// there need not read all of it; what they find stays the same.
    void fitGridToStage();

    bool isUndecided() const;
    void regenerate();
    void step();
    void finishFrame();
    void settle(WorldState outcome);

    GameObject& addObject(const BaseObject& prototype);
    ObjectPosition eraseObject(ObjectPosition position);
    void dropOrphanedImages();

    std::vector<GameObjectMapObserver*> mapObservers;
    TurnOrder turns_;
    std::vector<int> freeIds;
    float tickAccumulator = 0;
    float secondAccumulator = 0;
};

}  // namespace dusk
