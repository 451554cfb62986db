#pragma once

#include <array>
#include <string>
#include <vector>

namespace dusk {

struct BaseSkill;
struct SkillEffect;

/// One rank of one cell of the talent tree, or one of the tree's two special talents.
struct TalentItem {
    enum class Kind { blank, resolved, notFound };
    enum Flag : int { locked = 1, selectable = 2, chosen = 4, removable = 8 };

    const BaseSkill* skill = nullptr;  ///< Only on the base-skill talent.
    const SkillEffect* effect = nullptr;
    Kind kind = Kind::blank;
    int flags = locked;
    int tree = 0;
    int row = 0;
    int column = 0;

    /// The spell that this rank adds to the hero's book, or null.
    const BaseSkill* grantedSkill() const;
    /// The text id of the effect's name; "blank" or "notFound" for those kinds.
    std::string getEffectName() const;
    /// The name of its effect, by which saves and pictures know it; empty when it has none.
    std::string getUniqueId() const;
};

/// The talent tree. The rules play on a copy of the loaded one.
struct Talent {
    static constexpr int rowCount = 6;
    static constexpr int columnCount = 5;
    static constexpr int noneChosen = -1;

    template <class T>
    using Grid = std::array<std::array<T, columnCount>, rowCount>;

    Talent();

    std::string name;
    TalentItem baseSkill;
    TalentItem passive;
    Grid<std::vector<TalentItem>> cells;
    Grid<int> chosenIndex;  ///< The place of each cell's highest chosen rank, or `noneChosen`.

    /// The tree as "TalentTree.csv" defines it, with nothing chosen.
    static Talent loaded;
};

}  // namespace dusk
