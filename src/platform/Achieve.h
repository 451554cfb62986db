#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

enum class ACHIEVE_TYPE {
    world1 = 0,  ///< The last stage of a world is cleared; worlds 2 to 11 lie between these two.
    world12 = 11,
    dungeonFloor10 = 12,
    dungeonFloor60,
    dungeonFloor110,
    dungeonFloor160,
    dungeonFloor170,
    dungeonFloor190,
    dungeonFloor220,
    dungeonFloor240,
    defenceStage32 = 20,
    defenceStage44,
    defenceStage60,
    fewExpeditions = 23,  ///< This and the next three count steps.
    manyExpeditions,
    companionsUnlocked,
    heroLevel,
    allCostumes = 27,
    fullBag = 28,
    spare = 29,  ///< Registered at the games service, but nothing earns it.
    none = 30,
};

/// The achievement for clearing `world`, 1 to 12.
constexpr ACHIEVE_TYPE worldAchievement(int world) {
    return static_cast<ACHIEVE_TYPE>(world - 1);
}

enum class LEADERBOARD_TYPE { stage, dungeon, defence };

/// The achievements' ids at the games service, and the counters of achievements and leaderboards.
///
/// The counters are one JSON object in the file "achieve". A member named by an id holds the value over all slots;
/// one named by a slot, "_" and an id holds that slot's. A counter that is absent or no number reads as 0.
class Achieve {
public:
    static constexpr int count = static_cast<int>(ACHIEVE_TYPE::none);

    /// The id, or "none" for an unknown type.
    static std::string VarToStr(ACHIEVE_TYPE type);
    /// The type, or `none` for an unknown id.
    static ACHIEVE_TYPE StrToVar(std::string_view id);
    /// Whether the games service counts steps towards it.
    static bool isStepAchieve(ACHIEVE_TYPE type);

    /// Each type's id, as the build settings give them; filled by `checkAchieveMapVar` on first use.
    static std::map<ACHIEVE_TYPE, std::string> achieveMap;
    /// The achievements that count steps.
    static const std::vector<ACHIEVE_TYPE> stepAchieveVec;
    static void checkAchieveMapVar();

    static int counter(const std::string& name);
    /// Changes memory only; `SaveAchieveJson` writes the file.
    static void setCounter(const std::string& name, int value);
    /// Forgets one slot's counters, in memory only. Those over all slots stay.
    static void removeSlotCounters(int slot);
    /// All counters as styled JSON text.
    static std::string countersText();
    /// Replaces all counters. Text that is neither a JSON object nor null is refused (false) and changes nothing.
    static bool replaceCounters(std::string_view text);

    /// A missing or damaged file leaves the counters. An unreadable one is not written until they are replaced.
    static void LoadAchieveJson();
    /// Writes with the safe write; a failure is logged and leaves the old file.
    static void SaveAchieveJson();
};

/// The leaderboards' ids at the games service.
class LeaderBoard {
public:
    static constexpr int count = 3;

    /// The id, or "none" for an unknown type.
    static std::string VarToStr(LEADERBOARD_TYPE type);

    /// Each type's id; filled by `checkLeaderBoardMapVar` on first use.
    static std::map<LEADERBOARD_TYPE, std::string> leaderBoardMap;
    static void checkLeaderBoardMapVar();
};

}  // namespace dusk
