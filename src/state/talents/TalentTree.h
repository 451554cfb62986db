#pragma once

#include <string_view>
#include <vector>

#include "data/talents/Talent.h"

namespace dusk {

/// The hero's talents: which ranks are chosen, which may be chosen or taken back, and which are applied to him.
///
/// Every five points spent open the next row. Choices reach the hero only with `completeTree`. A choice that the
/// rules do not allow changes nothing.
class TalentTree {
public:
    using Ranks = std::vector<TalentItem*>;

    static constexpr int pointsPerRow = 5;

    static TalentTree& get();

    /// Starts over with the loaded tree. Its ranks keep their addresses from then on.
    void build();

    Talent& tree() { return tree_; }
    /// By row, and within a row in the order of choice.
    const Ranks& chosen() const { return chosen_; }
    /// Each cell's highest chosen rank as of the last `completeTree`.
    const Ranks& applied() const { return applied_; }
    int spentPoints() const { return static_cast<int>(chosen_.size()); }
    /// As of the last `calcUsablePoint`; the spent ones count too.
    int usablePoints() const { return usable_; }
    int pointsLeft() const { return usable_ - spentPoints(); }
    /// The rank with that id, one not yet chosen if there are several; null when there is none.
    TalentItem* findRank(std::string_view uniqueId);

    void calcUsablePoint();
    /// Brings the usable points and the flags of every rank up to date.
    void calcSelectable();
    /// Whether a point can be taken out of a row without closing a row that holds points.
    bool checkDeletable(int row) const;

    void selectEffect(TalentItem* rank);
    void deleteEffect(TalentItem* rank);
    /// Gives every point back.
    void resetTree();
    /// Chooses the same ranks again, as far as the points reach now.
    void reselectAllEffect();

    /// Applies the chosen ranks, brings the spells that talents grant in line with them, and resets the hero.
    void completeTree();
    /// For another player: nothing is chosen or applied and no spell granted. The hero is not reset.
    void clear();
    /// The effects that the applied ranks put on the hero, the tree's own passive first.
    std::vector<const SkillEffect*> passiveEffects() const;
    /// For a spell that some rank grants: the one that its cell's applied rank names, or null.
    const BaseSkill* getSameApplyedTalentSkill(const BaseSkill* skill) const;

private:
    /// The points in rows 0 to `row`.
    int pointsUpTo(int row) const;
    void flagEmptyTree(bool pointLeft);
    void flagRow(int row, bool pointLeft);
    void setChosenIndex(const TalentItem& rank, int offset);

    Talent tree_;
    Ranks chosen_;
    Ranks applied_;
    int usable_ = 0;
};

}  // namespace dusk
