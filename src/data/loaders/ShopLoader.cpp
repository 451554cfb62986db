/*
 * Loads the in-app products and the costume effects from two CSV tables. A product row is built
 * whole and handed to the store, which can refuse it. A costume row is merged into the map entry
 * of its name, so several rows can add to one costume.
 */
#include "data/loaders/Loading.h"
#include "data/shop/CostumeEffect.h"
#include "data/shop/InAppPurchaseManager.h"

namespace dusk {
namespace {

struct ProductColumn {
    enum {
        id,
        group,
        index,
        // Columns 3 and 4 are not read, so count comes to 14 although only 12 columns are named.
        isNew = 5,
        picture,
        nameId,
        descriptionId,
        price,
        reforgePrice,
        spare1,
        spare2,
        effectKey,
        count
    };
};

struct CostumeColumn {
    enum { name, bonusCount, firstBonus };
};

/// Reads an effect's name, or "attribute:min~max:level".
void readCostumeBonus(const TableRow& row, int column, CostumeEffect& costume) {
    const std::string& cell = row.text(column);
    // A cell without ':' is a plain name and goes to the texts; a bonus needs all three pieces.
    if (const StringVector pieces(cell, ':'); pieces.size() == 1) return costume.texts.push_back(pieces[0]);

    const auto pieces = row.split(column, cell, ':', 3);
    const auto range = pieces ? row.range(column, pieces->at(1)) : std::nullopt;
    if (!range) return;

    // A later entry for the same attribute, in this row or another of the costume, has the last word.
    const Stat::Att attribute = Stat::strToVar(pieces->at(0));
    costume.levels.insert_or_assign(attribute, CsvParser::getIntValue(pieces->at(2)));
    // The level is stored before this test, the range only after it. "name:2~5:3" stores level 3
    // and the range, while "name:0~5:3" stores level 3 but neither a range nor a place in the
    // order.
    if (range->min != 0 && range->max != 0) {
        costume.attributeOrder.push_back(attribute);
        costume.ranges.insert_or_assign(attribute, *range);
    }
}

}  // namespace

void DataReader::loadInApp() {
    using Column = ProductColumn;
    forEachRow("InApp.csv", Column::count, [](const TableRow& row) {
        const InAppData product{
            .id = row.integer(Column::id),
            .group = row.integer(Column::group),
            .index = row.integer(Column::index),
            .isNew = row.integer(Column::isNew),
            .picture = row.text(Column::picture),
            .nameId = row.text(Column::nameId),
            .descriptionId = row.text(Column::descriptionId),
            .price = row.integer(Column::price),
            .reforgePrice = row.integer(Column::reforgePrice),
            .spare = {row.text(Column::spare1), row.text(Column::spare2)},
            .effectKey = row.text(Column::effectKey),
        };
        // A refused product is reported with its group and index, and the next row is read as
        // usual.
        if (!InAppPurchaseManager::store(product)) {
            row.report(Column::group, "the place is outside the catalogue",
                       row.text(Column::group) + "," + row.text(Column::index));
        }
    });
}

void DataReader::loadCostumeEffect() {
    using Column = CostumeColumn;
    // Only the name and the bonus count are required, since the number of bonus cells differs from
    // row to row.
    forEachRow("CostumeEffect.csv", Column::firstBonus, [](const TableRow& row) {
        CostumeEffect& costume = CostumeEffect::allCostumeEffectMap[row.text(Column::name)];
        costume.name = row.text(Column::name);

        const int bonusCount = row.integer(Column::bonusCount);
        for (int column = Column::firstBonus; column - Column::firstBonus < bonusCount; ++column) {
            // The declared count may exceed the cells present. With a count of 3 in a row of 4
            // cells, columns 2 and 3 are read, then column 4 equals the size and the row is
            // reported. The bonuses already read stay in the costume.
            if (column == row.size()) {
                return row.report(Column::bonusCount, "the row has fewer bonuses", row.text(Column::bonusCount));
            }
            readCostumeBonus(row, column, costume);
        }
    });
}

}  // namespace dusk
