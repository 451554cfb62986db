#pragma once

#include <cstdint>
#include <vector>

namespace dusk {

class CpHiredMan;
class ExItem;
struct HeroSkill;

/// What a cleared stage gave. The stage-end screen owns one and registers it as the world's `stageEndLayer`; the world
/// fills it when a victory is settled. Everything in it is the hero's already, except the contents of a choice.
struct StageResult {
    /// An item that was given, or three boxes to choose from.
    struct Reward {
        bool isChoice() const { return !boxes.empty(); }

        ExItem* item = nullptr;
        /// Null is a box of cash. An item here becomes the hero's through `GameObject::getExItem`.
        std::vector<ExItem*> boxes{};
    };

    StageResult() = default;
    StageResult(const StageResult&) = delete;
    StageResult& operator=(const StageResult&) = delete;
    /// Clears the record and takes it off the world.
    ~StageResult();

    /// Empties the record. The items of boxes that the hero has not taken cease to exist.
    void clear();
    void addChoice(std::vector<ExItem*> boxes);
    int choiceCount() const;

    HeroSkill* spell = nullptr;
    CpHiredMan* companion = nullptr;
    int expBefore = 0;
    int levelBefore = 0;
    int gold = 0;
    int exp = 0;
    int darkExp = 0;              ///< The experience that the hero's dark energy earned.
    int soldGold = 0;             ///< Paid for items that did not fit the bag.
    std::vector<Reward> rewards;  ///< In the order of showing.

private:
    std::vector<std::int64_t> offeredIds_;
};

}  // namespace dusk
