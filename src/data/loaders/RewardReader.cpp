/*
 * Turns one reward entry of a stage, its pieces joined by ':', into a RewardData and appends it to
 * the caller's list. The first piece picks the reward type, which decides how the second is looked
 * up and what count applies when there is no third. A name that is not found is reported with the
 * stage number, but the entry is still appended.
 */
#include "data/companions/HiredMan.h"
#include "data/items/ItemGroup.h"
#include "data/loaders/Loading.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/stages/RewardData.h"

namespace dusk {
namespace {

/// Also notes the stage on a spell whose page tells the player where to get it.
HeroSkill* findRewardedSpell(const std::string& name, int stageNumber) {
    BaseSkill* skill = findByName(BaseSkill::allBaseSkillMap, name);
    HeroSkill* spell = HeroSkill::getHeroSkill(skill);
    if (!spell) {
        logDataError("보상으로 잘못된 스킬이 셋팅되었음 %d, %s", stageNumber, name);
    } else if (BaseSkillRank& first = skill->ranks.front(); !first.unlockTextId.empty()) {
        // When several stages reward the same spell, the stage read last is the one kept.
        first.rewardStage = stageNumber;
    }
    return spell;
}

}  // namespace

// Outside the unnamed namespace because the defence stage loader calls it too, for cells that hold
// a bare group name.
const ItemGroup* findRewardedGroup(const std::string& name, int stageNumber) {
    return orReport(ItemGroup::getItemGroup(name), "보상으로 없는 아이템그룹이 셋팅되었음 %d, %s", stageNumber, name);
}

bool DataReader::pushRewardStrDataToVector(std::string_view text, std::vector<RewardData>& rewards, int stageNumber) {
    // Success with nothing appended, so the caller reports no error for an empty entry.
    if (text.empty()) return true;

    const StringVector pieces(text, ':');
    RewardData reward{.type = RewardType::strToVar(pieces.piece(0))};
    // Only a real type without its argument fails here, before anything is appended. A reward of
    // type none needs no argument and goes into the list as it is.
    if (reward.type != RewardType::none && pieces.size() < 2) return false;

    const std::string& argument = pieces.piece(1);
    // For an item group "type:name" gives a count of 1 and "type:name:5" gives 5; exp never asks
    // for a count, so its third piece is ignored.
    const auto countOr = [&](int fallback) { return pieces.size() > 2 ? getIntValue(pieces[2]) : fallback; };
    switch (reward.type) {
        case RewardType::none: break;
        case RewardType::exp: reward.exp = getFloatValue(argument); break;
        case RewardType::skill:
            reward.skill = findRewardedSpell(argument, stageNumber);
            reward.count = countOr(-1);
            break;
        case RewardType::hired:
            reward.hiredMan = orReport(HiredMan::getHiredMan(argument), "보상으로 잘못된 용병이 셋팅되었음 %d, %s",
                                       stageNumber, argument);
            reward.count = countOr(-1);
            break;
        case RewardType::itemGroup:
        case RewardType::itemGroupOnce:
        case RewardType::itemGroupSecond:
        case RewardType::itemChoice:
            reward.itemGroup = findRewardedGroup(argument, stageNumber);
            reward.count = countOr(1);
            break;
    }
    rewards.push_back(reward);
    return true;
}

}  // namespace dusk
