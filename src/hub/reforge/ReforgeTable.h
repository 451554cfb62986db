#pragma once

#include <string>
#include <vector>

#include "engine/text/TextAlignment.h"
#include "framework/widgets/OpacityNode.h"

namespace dusk {

class OutLineLabel;

/// One value that can be rolled anew, as the reforge table shows it.
struct ReforgeLine {
    /// How the rolled value compares with the current one. The numbers are those that `compareData` answers.
    enum class Change { none = -1, better = 0, worse = 1, equal = 2 };

    std::string current;
    Color3 currentColor = colors::white;
    std::string rolled;  ///< empty when there is no roll
    Change change = Change::none;
    std::string goldRange;
    std::string cashRange;

    static std::string range(const std::string& low, const std::string& high) { return low + " ~ " + high; }
    /// What stands in place of the current value of a bonus that is out of the hero's reach, or not rolled yet.
    static std::string needsLevel(const std::string& name, int level);
    static std::string needsRoll(const std::string& name);
};

/// The four columns of the reforge popup: current value, rolled value with its arrow, gold range and cash range.
/// It is as large as the panel that it lies on. A text too wide for its column shrinks.
class ReforgeTable : public OpacityNode {
public:
    static ReforgeTable* create(Size panelSize);

    /// Replaces what it shows.
    void show(const std::vector<ReforgeLine>& lines);

private:
    /// The title, then the rows.
    using Column = std::vector<RefPtr<OutLineLabel>>;

    void deleteReforgeStatusData();
    void addReforgeColData(const std::vector<std::string>& entries, const std::string& title, TextHAlignment alignment,
                           Color3 color);
    void setReforgeTitlePosition(const Column& column, float fractionX, float fractionY);
    void setReforgePosition();
    static void setReforgeTextColor(const std::vector<Color3>& colors, const Column& column);
    void addCompareColData(const std::vector<ReforgeLine::Change>& changes, const Column& column);

    std::vector<Column> columns_;
};

}  // namespace dusk
