/*
 * Defines the stage lists and works out what follows from a stage's number or an elite's grade.
 * setDefenceType() stores the type that the name and number getters look up in the tier table, so
 * it must run after `number` is set and before them.
 */
#include "data/stages/StageRecord.h"

namespace dusk {
namespace {

struct DefenceTier {
    DefenceType type;
    int firstNumber;
    int lastNumber;
    const char* nameId;
};

// Must stay in ascending order: typeOfNumber() takes the first tier whose last number is not
// exceeded, and does not look at `firstNumber`.
constexpr DefenceTier defenceTiers[] = {
    {DefenceType::normal, 1, 32, "g_defence_name_normal"},
    {DefenceType::hard, 33, 44, "g_defence_name_hard"},
    {DefenceType::master, 45, 56, "g_defence_name_master"},
    {DefenceType::special, 57, 60, "g_defence_name_special"},
};

const DefenceTier* tierOf(DefenceType type) {
    for (const DefenceTier& tier : defenceTiers) {
        if (tier.type == type) return &tier;
    }
    return nullptr;
}

DefenceType typeOfNumber(int number) {
    for (const DefenceTier& tier : defenceTiers) {
        if (number <= tier.lastNumber) return tier.type;
    }
    return DefenceType::beyond;
}

}  // namespace

DungeonPlan::EliteGroup DungeonPlan::eliteGroup(float grade) {
    // The negated test also catches not-a-number. Grade 5 gives a size of 12 / 5 = 2.4; grade 0.05
    // would give 240 and is cut to 200.
    if (!(grade > 0)) return {};
    const float wanted = eliteGradeBudget / grade;
    const auto most = static_cast<float>(mostObjectsAtOnce);
    if (wanted > most) return {.size = most, .crowded = true};
    return {.size = wanted};
}

std::vector<StageRecord> StageRecord::normalStages;
std::vector<StageRecord> StageRecord::dungeonFloors;
std::vector<StageRecord> StageRecord::defenceStages;

void StageRecord::setDefenceType() {
    defenceType = typeOfNumber(number);
}

std::string StageRecord::getDefenceName() const {
    const DefenceTier* tier = tierOf(defenceType);
    return tier ? tier->nameId : "none";
}

int StageRecord::getDefenceNumber() const {
    const DefenceTier* tier = tierOf(defenceType);
    // Number 40 is `hard` and becomes 40 - (33 - 1) = 8.
    return tier ? number - (tier->firstNumber - 1) : -1;
}

}  // namespace dusk
