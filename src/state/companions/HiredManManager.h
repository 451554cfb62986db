#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "state/companions/CpHiredMan.h"

namespace dusk {

/// The player's companions: hires and upgrades them and keeps the battle party.
/// An operation that is refused, or given no companion, answers false and changes nothing.
class HiredManManager {
public:
    static constexpr int startingPartySize = 4;
    static constexpr int maxPartySize = 6;
    using Party = std::array<CpHiredMan*, maxPartySize>;

    static HiredManManager& get();

    /// Makes one companion for each loaded definition. They keep their addresses from then on.
    void build();
    /// Every companion and the party as a new game has them.
    void resetHiredManState();
    /// Before a stage: none is on the field or due to join.
    void cpHiredManInit();

    /// In table order.
    std::vector<CpHiredMan>& companions() { return companions_; }
    /// Null for no definition.
    CpHiredMan* getCpHiredMan(const HiredMan* definition);
    /// The companion whose body has that name, or null.
    CpHiredMan* getCpHiredManByUniqueId(std::string_view name);
    int unlockedCount() const;

    // These four cost the hero gold.
    /// Hires a companion with its first roll, and saves the game.
    bool buy(CpHiredMan* companion);
    bool upgrade(CpHiredMan* companion, int option);
    bool upgradeLife(CpHiredMan* companion);
    bool upgradeDps(CpHiredMan* companion);
    /// Hires a companion for nothing. False when it was unlocked before.
    bool setUnlocked(CpHiredMan* companion);
    /// Companions take the hero's level, so experience passes them by.
    float calcExp(float amount) const { return amount; }

    /// Null for an empty slot. Only the first `partySize` slots are in use.
    const Party& party() const { return party_; }
    int partySize() const { return partySize_; }
    /// Kept between the starting and the largest size.
    void setPartySize(int size);
    /// Puts a hired companion that is at home into a slot, whose holder leaves the party. Any number that is no slot
    /// in use stands for the first empty one.
    bool equip(CpHiredMan* companion, int slot);
    bool unequip(CpHiredMan* companion);
    void swap(int slotA, int slotB);

private:
    bool isPartySlot(int slot) const { return slot >= 0 && slot < partySize_; }
    void seat(CpHiredMan* companion, int slot);

    std::vector<CpHiredMan> companions_;
    Party party_{};
    int partySize_ = startingPartySize;
};

}  // namespace dusk
