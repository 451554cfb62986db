/*
 * Keeps talent choices on its own copy of the loaded tree and hands them to the hero in a separate
 * step. `selectEffect` and `deleteEffect` edit `chosen_`, then `calcSelectable` recomputes the
 * flags that decide what the next call accepts. `completeTree` condenses the chosen flags into
 * `applied_`, from which `passiveEffects` and `getSameApplyedTalentSkill` answer. Both lists point
 * into `tree_`, so its ranks must not move while either is filled. A rank's chosen flag and its
 * entry in `chosen_` must change together.
 */
#include "state/talents/TalentTree.h"

#include <algorithm>
#include <utility>

#include "data/skills/SkillEffect.h"
#include "data/stats/Coefficient.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "state/talents/GrantedSpells.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr int chosenAndRemovable = TalentItem::chosen | TalentItem::removable;

bool isChosen(const TalentItem& rank) {
    return (rank.flags & TalentItem::chosen) != 0;
}

/// Calls `visit` with the ranks of each cell, row by row.
template <class Tree, class Visitor>
void forEachCell(Tree& tree, Visitor visit) {
    for (auto& row : tree.cells) {
        for (auto& ranks : row) visit(ranks);
    }
}

}  // namespace

TalentTree& TalentTree::get() {
    static Immortal<TalentTree> talents;
    return *talents;
}

void TalentTree::build() {
    // Both lists are emptied before the assignment below, which may free the ranks they point to.
    chosen_.clear();
    applied_.clear();
    tree_ = Talent::loaded;
}

TalentItem* TalentTree::findRank(std::string_view uniqueId) {
    TalentItem* found = nullptr;
    forEachCell(tree_, [&](auto& ranks) {
        for (TalentItem& rank : ranks) {
            const bool matches = rank.kind == TalentItem::Kind::resolved && rank.getUniqueId() == uniqueId;
            // A chosen match gives way to the next match, so the first unchosen one wins; if all
            // are chosen, the last is returned.
            if (matches && (!found || isChosen(*found))) found = &rank;
        }
    });
    return found;
}

void TalentTree::calcUsablePoint() {
    const GameObject* hero = World::get()->hero;
    // Without a hero the previous total stays in force.
    if (!hero) return;

    usable_ = toInt(Coefficient::get()[hero->level()][Coefficient::skillPoints] + hero->stat(Stat::talentPointBonus));
}

void TalentTree::calcSelectable() {
    calcUsablePoint();
    const bool pointLeft = usable_ > spentPoints();

    tree_.baseSkill.flags = tree_.passive.flags = chosen_.empty() ? TalentItem::locked : TalentItem::chosen;
    if (chosen_.empty()) return flagEmptyTree(pointLeft);
    for (int row = 0; row < Talent::rowCount; ++row) flagRow(row, pointLeft);
}

void TalentTree::flagEmptyTree(bool pointLeft) {
    forEachCell(tree_, [&](auto& ranks) {
        for (TalentItem& rank : ranks) {
            const bool open = pointLeft && rank.row == 0 && &rank == &ranks.front();
            rank.flags = open ? TalentItem::selectable : TalentItem::locked;
        }
    });
}

void TalentTree::flagRow(int row, bool pointLeft) {
    // Row 2, for example, opens once rows 0 to 2 hold 10 points together.
    const bool open = pointsUpTo(row) >= pointsPerRow * row;
    const int flagsIfChosen = checkDeletable(row) ? chosenAndRemovable : TalentItem::chosen;

    for (auto& ranks : tree_.cells[row]) {
        for (TalentItem& rank : ranks) {
            // Reads the flag left by the previous pass or by `selectEffect`, so it must be tested
            // before it is overwritten.
            if (open && isChosen(rank)) {
                rank.flags = flagsIfChosen;
            } else {
                rank.flags = open && pointLeft ? TalentItem::selectable : TalentItem::locked;
            }
        }
    }
}

int TalentTree::pointsUpTo(int row) const {
    return static_cast<int>(std::ranges::count_if(chosen_, [row](const TalentItem* rank) { return rank->row <= row; }));
}

// Tests this row and each later one, since a point taken here lowers all their running totals.
// With 5 points in row 0 and 1 in row 1, row 0 fails (5 <= 5) while row 1 passes; a sixth point in
// row 0 frees it.
bool TalentTree::checkDeletable(int row) const {
    for (; row < Talent::rowCount; ++row) {
        const int points = pointsUpTo(row);
        const bool carriesLaterRows = points != spentPoints();
        if (carriesLaterRows && points <= pointsPerRow * (row + 1)) return false;
    }
    return true;
}

void TalentTree::selectEffect(TalentItem* rank) {
    if (std::ranges::count(chosen_, rank) > 0) {
        logInfo("이미 선택되어 있는걸 또 넣으려고 한다.");
    } else if (rank && (rank->flags & TalentItem::selectable)) {
        // The chosen bit must be set before `calcSelectable` runs, because `flagRow` recognises
        // chosen ranks by it.
        rank->flags = chosenAndRemovable;
        // Inserts behind the ranks of the same row: a row 0 rank added to rows 0, 0, 1 lands at
        // index 2.
        chosen_.insert(std::ranges::upper_bound(chosen_, rank->row, {}, &TalentItem::row), rank);
        setChosenIndex(*rank, 0);
    }
    calcSelectable();
}

void TalentTree::deleteEffect(TalentItem* rank) {
    // A null rank also ends here, before its flags are read.
    if (std::ranges::count(chosen_, rank) == 0) {
        logInfo("없는걸 지울려고 한다.");
    } else if ((rank->flags & chosenAndRemovable) == chosenAndRemovable) {
        rank->flags = TalentItem::selectable;
        std::erase(chosen_, rank);
        setChosenIndex(*rank, -1);
    }
    calcSelectable();
}

void TalentTree::setChosenIndex(const TalentItem& rank, int offset) {
    // The subtraction gives the rank's place in its cell, so the rank must belong to `tree_`.
    // Taking back the rank at place 2 stores 1.
    const auto place = &rank - tree_.cells[rank.row][rank.column].data();
    tree_.chosenIndex[rank.row][rank.column] = static_cast<int>(place) + offset;
}

void TalentTree::resetTree() {
    for (auto& row : tree_.chosenIndex) row.fill(Talent::noneChosen);
    chosen_.clear();
    // With `chosen_` already empty, this takes the empty-tree path, which also wipes the old
    // chosen flags.
    calcSelectable();
}

void TalentTree::reselectAllEffect() {
    const Ranks earlier = chosen_;
    resetTree();
    // The copy is sorted by row, so earlier rows are refilled before the later ones that depend on
    // them.
    for (TalentItem* rank : earlier) selectEffect(rank);
}

void TalentTree::completeTree() {
    const Ranks earlier = std::exchange(applied_, {});
    forEachCell(tree_, [&](auto& ranks) {
        // Searches from the back: with places 0 and 1 chosen out of three, only place 1 is
        // applied.
        const auto highest = std::find_if(ranks.rbegin(), ranks.rend(), isChosen);
        if (highest != ranks.rend()) applied_.push_back(&*highest);
    });

    replaceGrantedSpells(earlier, applied_);
    // Comes last, when `applied_` and the granted spells already match the new choice.
    World::get()->resetHero();
}

void TalentTree::clear() {
    resetTree();
    replaceGrantedSpells(std::exchange(applied_, {}), {});
}

std::vector<const SkillEffect*> TalentTree::passiveEffects() const {
    std::vector<const SkillEffect*> effects;
    if (!applied_.empty() && tree_.passive.effect) effects.push_back(tree_.passive.effect);
    for (const TalentItem* rank : applied_) {
        if (rank->effect) effects.push_back(rank->effect);
    }
    return effects;
}

const BaseSkill* TalentTree::getSameApplyedTalentSkill(const BaseSkill* skill) const {
    if (!skill) return nullptr;

    const TalentItem* granting = nullptr;
    forEachCell(tree_, [&](const auto& ranks) {
        const auto found = std::ranges::find(ranks, skill, &TalentItem::grantedSkill);
        // The walk cannot stop early, so the first granting cell is kept by this test.
        if (!granting && found != ranks.end()) granting = &*found;
    });

    const TalentItem* current = granting ? findInCell(applied_, *granting) : nullptr;
    return current && current->effect ? current->effect->ranks.front().aimedSkill : nullptr;
}

}  // namespace dusk
