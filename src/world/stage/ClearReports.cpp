/*
 * Turns a cleared stage into calls on the service manager, in two independent steps: the
 * milestones of that one stage, then the total for its kind. Milestones branch by kind, with fixed
 * tables for dungeons and defences, and a set of special stage numbers for normal stages. Events
 * that must not repeat are guarded by flags in the JSON store, which are not divided by save slot,
 * while achievements and totals are passed on at every clear with their slot.
 */
#include "world/stage/ClearReports.h"

#include <fmt/core.h>

#include <span>
#include <string>

#include "engine/settings/SettingsStore.h"
#include "framework/settings/JsonStorage.h"
#include "platform/QuorvelManager.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

struct Milestone {
    int number;
    ACHIEVE_TYPE achievement;
};

constexpr Milestone dungeonMilestones[] = {
    {10, ACHIEVE_TYPE::dungeonFloor10},   {60, ACHIEVE_TYPE::dungeonFloor60},   {110, ACHIEVE_TYPE::dungeonFloor110},
    {160, ACHIEVE_TYPE::dungeonFloor160}, {170, ACHIEVE_TYPE::dungeonFloor170}, {190, ACHIEVE_TYPE::dungeonFloor190},
    {220, ACHIEVE_TYPE::dungeonFloor220}, {240, ACHIEVE_TYPE::dungeonFloor240},
};
constexpr Milestone defenceMilestones[] = {
    {32, ACHIEVE_TYPE::defenceStage32}, {44, ACHIEVE_TYPE::defenceStage44}, {60, ACHIEVE_TYPE::defenceStage60}};

// The normal stages after which something is sent or asked.
constexpr int firstReviewStage = 5;
constexpr int tutorialEndStage = 6;
constexpr int secondReviewStage = 11;
constexpr int firstWorldEnd = StageManager::stagesPerWorld;
constexpr int secondWorldEnd = 2 * StageManager::stagesPerWorld;

// Only an exact match counts: floor 60 finds its entry, floor 70 gives `none`, which the callers
// pass on as it is.
ACHIEVE_TYPE achievementAt(std::span<const Milestone> milestones, int number) {
    for (const Milestone& milestone : milestones) {
        if (milestone.number == number) return milestone.achievement;
    }
    return ACHIEVE_TYPE::none;
}

/// Sets a flag of the JSON store; true when it was not set before.
bool isFirstTime(const std::string& flag) {
    JsonStorage& storage = *JsonStorage::getInstance();
    if (storage.getBool(flag)) return false;
    // The flag is set before the caller sends anything, so an event that fails to go out is not
    // tried again.
    storage.setBool(flag, true);
    return true;
}

// The event's name is also its flag: stage 6 of world 1 is stored and sent as "Stage_1_6".
void sendStageEventOnce(int world, int stageInWorld) {
    const std::string event = fmt::format("Stage_{}_{}", world, stageInWorld);
    if (isFirstTime(event)) QuorvelManager::getInstance()->SendAnalyticesWithTimestemp(event, "", -1);
}

void sendFacebookEventOnce(const std::string& flag, FACEBOOK_EVENT event) {
    if (isFirstTime(flag)) QuorvelManager::getInstance()->SendFacebookEvent(event);
}

/// The hub asks for a review when it finds the key at 1, and then moves it on.
void askForReview(const char* key) {
    SettingsStore& settings = *SettingsStore::getInstance();
    // Only a key at 0 is raised, so clearing the stage again does not bring back a request that
    // has already moved on.
    if (settings.getIntegerForKey(key) == 0) settings.setIntegerForKey(key, 1);
}

void reportNormalStage(int number, int slot) {
    if (number % StageManager::stagesPerWorld == 0) {
        const int world = number / StageManager::stagesPerWorld;
        QuorvelManager::getInstance()->setAchieveSlot(worldAchievement(world), slot);
        sendStageEventOnce(world, StageManager::stagesPerWorld);
    }

    if (number == firstReviewStage) askForReview("firstReview");
    if (number == secondReviewStage) askForReview("secondReview");
    if (number == tutorialEndStage) {
        // The overall number serves as the number within world 1, which holds while a world has at
        // least six stages.
        sendStageEventOnce(1, tutorialEndStage);
        sendFacebookEventOnce("FACEBOOK_NAME_TUTORIAL", FACEBOOK_EVENT::tutorial);
    }
    // These stages share one flag, so the event goes out for whichever is cleared first and not
    // for the others.
    if (number == firstReviewStage || number == secondReviewStage || number == firstWorldEnd) {
        sendFacebookEventOnce("FACEBOOK_NAME_ACHIEV", FACEBOOK_EVENT::achievement);
    }
    if (number == secondWorldEnd) {
        sendFacebookEventOnce("FACEBOOK_NAME_ACHIEV_UNLOCK", FACEBOOK_EVENT::achievementUnlocked);
    }
}

}  // namespace

void reportMilestones(const StageRecord& stage, int slot) {
    QuorvelManager& services = *QuorvelManager::getInstance();
    const int number = stage.number;
    if (stage.kind == StageKind::defence) {
        services.setAchieveSlot(achievementAt(defenceMilestones, number), slot);
    } else if (number < 1 || number > StageManager::lastNumber(stage.kind)) {
        // Zero has to be turned away here, as it would pass the remainder tests below and count as
        // the end of a world or floor group.
        return;
    } else if (stage.kind == StageKind::normal) {
        reportNormalStage(number, slot);
    } else if (number % World::floorsPerGroup == 0) {
        services.setAchieveSlot(achievementAt(dungeonMilestones, number), slot);
    }
}

void reportLeaderBoard(StageKind kind, int slot) {
    QuorvelManager& services = *QuorvelManager::getInstance();
    const StageManager& stages = *StageManager::get();
    switch (kind) {
        case StageKind::normal:
            return services.setLeaderBoardSlot(LEADERBOARD_TYPE::stage, stages.clearStageAmount(), slot);
        case StageKind::dungeon:
            return services.setLeaderBoardSlot(LEADERBOARD_TYPE::dungeon, stages.clearDungeonAmount(), slot);
        case StageKind::defence:
            return services.setLeaderBoardSlot(LEADERBOARD_TYPE::defence, stages.clearDefenceAmount(), slot);
    }
}

}  // namespace dusk
