#pragma once

#include <cstdint>
#include <vector>

#include "data/companions/HiredExpdArea.h"

namespace dusk {

class CpHiredMan;
class ExItem;
struct HiredExpd;

/// A reward that an expedition has paid.
struct CpExpdAreaRewardType {
    using Kind = ExpdAreaRewardType::Kind;

    Kind kind = Kind::gold;
    int amount = 0;          ///< Of gold or cash.
    ExItem* item = nullptr;  ///< Never null for an item.
};

/// One expedition area in play: who is there and until when, and the traits that it favours this time.
class CpExpdArea {
public:
    enum class State { idle = 0, underWay = 1, finished = 2 };
    static constexpr int maxSynergies = 3;
    static constexpr int maxCompanions = 5;

    /// Starts over as that area, with a fresh synergy. `definition` is null when the tables lack the area.
    void setArea(ExpdArea::Type type);

    // Without a definition, an area needs nobody, takes no time and pays nothing.

    /// What the definition asks for, but no more than a party has places.
    int companionsNeeded() const;
    std::int64_t durationSeconds() const;
    const std::vector<ExpdAreaRewardType>& rewards() const;
    /// Until the party is back; never negative, and never more than the whole trip.
    std::int64_t secondsLeft() const;
    /// When the clock has gone back, the party is due one whole trip from now at the latest, rather than as much
    /// later as the clock went back.
    void followClock();

    /// Sends the companions off. They leave the battle party.
    void dispatch(const std::vector<CpHiredMan*>& party);
    /// Brings the party home, finished or not, and draws the next synergy. It pays nothing.
    void recall();
    /// The bonuses of the favoured traits that enough of the party have, added up.
    int bigSuccessPercent() const;

    /// Draws two or three traits whose bonuses add up to at most 35 percent and, if the traits allow, to at least 25.
    void setRandomSynergy();
    void addSynergy(Expd::Type trait);
    void clearSynergy();

    /// Rolls a reward and gives it to the hero. An item that cannot be had, because the bag is full or its group
    /// yields none, is paid as the area's gold.
    CpExpdAreaRewardType addRewardItem(const ExpdAreaRewardType& reward) const;
    /// Pays one reward, drawn by their odds; none when the draw falls beyond them.
    std::vector<CpExpdAreaRewardType> getRewardItemList() const;
    /// Pays every reward.
    std::vector<CpExpdAreaRewardType> getRewardItemAll() const;

    const HiredExpdArea* definition = nullptr;
    ExpdArea::Type area = ExpdArea::minearea;
    std::vector<CpHiredMan*> companions;
    std::vector<const HiredExpd*> synergyTraits;
    std::vector<Expd::Type> synergyTypes;
    State state = State::idle;
    std::uint32_t finishTime = 0;  ///< Unix seconds.

private:
    void setFinishTime(std::int64_t time);
    CpExpdAreaRewardType payGoldInstead() const;
};

}  // namespace dusk
