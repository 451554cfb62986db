#pragma once

#include <vector>

#include "hub/inventory/BaseInvenSprite.h"

namespace dusk {

class OutLineLabel;
struct TalentItem;

/// The icon of one cell of the talent tree, with the number of ranks learned. It is grey until the first is learned,
/// dim until the last is, and framed while the next can be chosen. A talent without a picture borrows another's.
class TreeSprite : public BaseInvenSprite {
public:
    using Ranks = std::vector<TalentItem>;

    /// `ranks` is a cell of the live tree, and not empty.
    static TreeSprite* create(Ranks& ranks);

    /// Brings the look in line with the tree.
    void iconColorRefresh();

    Ranks& getRanks() const { return *ranks_; }
    int learnedCount() const;
    /// The highest rank learned, and the one after it. Null when there is none.
    TalentItem* currentRank() const { return rankAt(learnedCount() - 1); }
    TalentItem* nextRank() const { return rankAt(learnedCount()); }
    bool canRankUp() const;
    bool canRankDown() const;

    void setPositionByTypeAndOrder(InvenType type, int order) override;
    const void* getSpriteData() const override { return ranks_; }

private:
    void initWithTalentTree(Ranks& ranks);
    TalentItem* rankAt(int index) const;

    Ranks* ranks_ = nullptr;
    RefPtr<Sprite> enabledFrame_;
    RefPtr<OutLineLabel> rankLabel_;
};

}  // namespace dusk
