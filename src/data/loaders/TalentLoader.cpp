/*
 * Fills the shared `Talent::loaded` from the talent table, where a line's position decides its
 * meaning. The row callback sends the name, base skill and passive lines to their own fields and
 * the later lines to `readTreeRow`. Names become pointers by lookup, so skills and effects must be
 * loaded first.
 */
#include "data/loaders/Loading.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/SkillEffect.h"
#include "data/talents/Talent.h"

namespace dusk {
namespace {

using Kind = TalentItem::Kind;

/// The non-empty lines after the header. The first cell of each is only a label.
enum Line { nameLine = 1, baseSkillLine, passiveLine, firstTreeLine };
constexpr int lineCount = passiveLine + Talent::rowCount;
constexpr int firstColumn = 1;

TalentItem talentOfEffect(const std::string& name) {
    const SkillEffect* effect = SkillEffect::getSkillEffect(name);
    return {.effect = effect, .kind = effect ? Kind::resolved : Kind::notFound};
}

// An empty or unknown name leaves `tree.baseSkill` as it was.
void readBaseSkill(const std::string& name, Talent& tree) {
    if (name.empty()) return;
    if (const BaseSkill* skill = orReport(BaseSkill::getBaseSkill(name), "특성스킬 데이터 입력오류 %s", name)) {
        tree.baseSkill = {.skill = skill, .kind = Kind::resolved};
    }
}

void readTreeRow(const TableRow& line, int row, Talent& tree) {
    for (int column = 0; column < Talent::columnCount; ++column) {
        std::vector<TalentItem>& ranks = tree.cells[row][column];
        for (const std::string& name : line.list(firstColumn + column)) {
            // An unknown name is logged but keeps its `notFound` entry, so the ranks after it keep
            // their positions.
            if (!ranks.emplace_back(talentOfEffect(name)).effect) logDataError("특성패시브 이펙트 데이터 입력오류");
        }
        // An empty cell gets one default item, which still receives its row and column below.
        if (ranks.empty()) ranks.emplace_back();

        for (TalentItem& rank : ranks) {
            rank.row = row;
            rank.column = column;
        }
    }
}

}  // namespace

void DataReader::loadTalentTree() {
    forEachRow("TalentTree.csv", firstColumn + 1, [](const TableRow& line) {
        if (line.lineIndex() > lineCount) return;

        Talent& tree = Talent::loaded;
        const std::string& name = line.text(firstColumn);
        switch (line.ordinal()) {
            case nameLine: tree.name = name; break;
            case baseSkillLine: readBaseSkill(name, tree); break;
            case passiveLine: tree.passive = name.empty() ? TalentItem() : talentOfEffect(name); break;
            default: readTreeRow(line, line.ordinal() - firstTreeLine, tree);
        }
    });
}

}  // namespace dusk
