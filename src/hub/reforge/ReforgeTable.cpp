/*
 * Lays out the reforge lines as four columns of labels on the panel. Each call of show throws the
 * old labels away, builds one column per part of the lines, places titles and rows, and then adds
 * colours and arrows. The order counts, since the arrows take their places from rows already
 * positioned. A column's entry 0 is its title, so line i stands at entry i + 1 throughout.
 */
#include "hub/reforge/ReforgeTable.h"

#include <algorithm>

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "framework/Layout.h"

namespace dusk {
namespace {

// Places are fractions of the panel.
constexpr float columnX[] = {0.41f, 0.52f, 0.695f, 0.86f};
constexpr float firstTitleX = 0.53f;
constexpr float titlePitch = 0.165f;
constexpr float titleY = 0.76f;
constexpr float firstRowY = 0.65f;
constexpr float rowGap = 0.005f;

constexpr float titleSize = 18;
constexpr float rowSize = 16;
constexpr float leastRowFont = 40;  ///< rows are half of this apart, or of their font size if that is more
// Serves to find a cell's left edge from its middle; the text itself is limited by the two rooms
// below.
constexpr float cellWidth = 390.72f;
constexpr Size wideTextRoom{268, 0};
constexpr Size narrowTextRoom{150, 0};

/// The arrows stand left of the gold ranges, and so right of the rolled values.
constexpr int arrowColumn = 2;
// Measured from the cell's top left corner, to the right and down.
constexpr Vec2 arrowInCell{72, 11};
constexpr float arrowScale = 0.75f;

constexpr Color3 cashColor{233, 90, 124};

// Picks one member out of every line and keeps their order, so the same index means the same line
// in all the lists made from it.
template <class T>
std::vector<T> each(const std::vector<ReforgeLine>& lines, T ReforgeLine::*part) {
    std::vector<T> parts;
    for (const ReforgeLine& line : lines) parts.push_back(line.*part);
    return parts;
}

}  // namespace

std::string ReforgeLine::needsLevel(const std::string& name, int level) {
    return name + " : " + formatText(localized("g_costumeEffect_needlevel"), level);
}

std::string ReforgeLine::needsRoll(const std::string& name) {
    return name + " : " + localized("g_reforge_should");
}

ReforgeTable* ReforgeTable::create(Size panelSize) {
    auto* table = makeAutoreleased<ReforgeTable>();
    table->setContentSize(panelSize);
    return table;
}

void ReforgeTable::show(const std::vector<ReforgeLine>& lines) {
    constexpr auto centred = TextHAlignment::center;
    // Without this the new labels would lie over the old ones and the column indices would no
    // longer fit.
    deleteReforgeStatusData();
    // The order of these four calls fixes the column numbers that columnX and arrowColumn rely on:
    // 0 current, 1 rolled, 2 gold, 3 cash.
    addReforgeColData(each(lines, &ReforgeLine::current), "", TextHAlignment::left, colors::white);
    addReforgeColData(each(lines, &ReforgeLine::rolled), localized("g_reforge_newStat"), centred, colors::white);
    addReforgeColData(each(lines, &ReforgeLine::goldRange), localized("g_reforge_range_gold"), centred, colors::body);
    addReforgeColData(each(lines, &ReforgeLine::cashRange), localized("g_reforge_range_cash"), centred, cashColor);

    // Column 0 has an empty title that needs no place. The others land at 0.53, 0.695 and 0.86 of
    // the width.
    for (int i = 1; i < std::ssize(columns_); ++i) {
        setReforgeTitlePosition(columns_[i], firstTitleX + titlePitch * static_cast<float>(i - 1), titleY);
    }
    setReforgePosition();
    setReforgeTextColor(each(lines, &ReforgeLine::currentColor), columns_.front());
    addCompareColData(each(lines, &ReforgeLine::change), columns_[arrowColumn]);
}

void ReforgeTable::deleteReforgeStatusData() {
    // Takes the arrows away too; they are children of the table but are not kept in columns_.
    removeAllChildren();
    columns_.clear();
}

void ReforgeTable::addReforgeColData(const std::vector<std::string>& entries, const std::string& title,
                                     TextHAlignment alignment, Color3 color) {
    const bool flushLeft = alignment == TextHAlignment::left;
    const Size room = flushLeft ? wideTextRoom : narrowTextRoom;
    // The reference holds only until another column is added, which does not happen within this
    // call.
    Column& column = columns_.emplace_back();
    const auto addCell = [&](const std::string& text, float size, Color3 textColor) {
        OutLineLabel* label = addLabel(this, text, {}, {.size = size, .color = textColor, .fit = room});
        // The anchor is at the top, so a text hangs down from its position; its x part also tells
        // setReforgePosition how the cell is aligned.
        label->setAnchorPoint({flushLeft ? 0.f : 0.5f, 1});
        column.emplace_back(label);
    };

    // The title is added even when empty, because the other methods count rows from entry 1.
    addCell(title, titleSize, colors::white);
    for (const std::string& entry : entries) addCell(entry, rowSize, color);
}

void ReforgeTable::setReforgeTitlePosition(const Column& column, float fractionX, float fractionY) {
    column.front()->setPosition(pointAt(fractionX, fractionY));
}

void ReforgeTable::setReforgePosition() {
    // The distance is turned into a fraction of the height. On a table 500 high, with a row font
    // of at most 40, it is 20 / 500 + 0.005 = 0.045, so the rows stand at 0.65, 0.605 and so on.
    const float rowPitch = std::max(leastRowFont, rowSize * OutLineLabel::ResizeRatio) / 2 / getHeight() + rowGap;
    for (std::size_t j = 0; j < columns_.size(); ++j) {
        for (std::size_t row = 1; row < columns_[j].size(); ++row) {
            OutLineLabel* label = columns_[j][row];
            const Vec2 cellTop = pointAt(columnX[j], firstRowY - rowPitch * static_cast<float>(row - 1));
            // A centred label has anchor 0.5 and stays on the column's middle; one flush left has
            // anchor 0 and moves 195.36 to the left, to the cell's edge.
            label->setPosition(cellTop + Vec2{cellWidth * (label->getAnchorPoint().x - 0.5f), 0});
        }
    }
}

void ReforgeTable::setReforgeTextColor(const std::vector<Color3>& colors, const Column& column) {
    // The column must have a row for each colour. That holds in show, where both come from the
    // same lines.
    for (std::size_t i = 0; i < colors.size(); ++i) column[i + 1]->setColor(colors[i]);
}

void ReforgeTable::addCompareColData(const std::vector<ReforgeLine::Change>& changes, const Column& column) {
    using enum ReforgeLine::Change;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Lines without a roll, or with an equal one, get no arrow.
        if (changes[i] != better && changes[i] != worse) continue;

        // The gold cells are centred, so their position is the column's middle, and the arrow
        // stands 72 - 195.36 = -123.36 from it.
        const Vec2 position = column[i + 1]->getPosition() + Vec2{arrowInCell.x - cellWidth / 2, -arrowInCell.y};
        addSprite(this, changes[i] == better ? "up.png" : "down.png", position, 1)->setScale(arrowScale);
    }
}

}  // namespace dusk
