/*
 * Collects table rows and composed texts by running the ".table" recipes in the constructor;
 * tables() and texts() hand over the result. Every declaration is read before the other
 * statements, then run sends each call on to add a row, amend a row or note down a text. Amending
 * depends on the order of statements, since it acts on the row that its table got last.
 */
#include "assetpack/tables/TableRules.h"

#include <algorithm>
#include <span>

#include "assetpack/recipe/Recipes.h"
#include "assetpack/tables/Tables.h"

namespace dusk::pack {
namespace {

constexpr std::string_view declarationStart = "table ";

/// A cell that the game's reader would take apart or run into the next. Its reader ends a quoted cell at an empty
/// piece, so a quoted cell cannot begin with a comma either: the quote alone would read as a whole cell.
const std::string& checked(const std::string& cell) {
    if (cell.find('"') != cell.npos || cell.find(",,") != cell.npos || cell.starts_with(',')) {
        throw std::runtime_error(
            "the game cannot read a cell with a quote, two commas in a row or a comma at its start: " + cell);
    }
    return cell;
}

}  // namespace

TableRules::TableRules(const Content& content) {
    const Recipes recipes(content, ".table");

    // Declarations come first, whichever file holds them, and their defaults are only filled in row by row.
    std::vector<std::vector<Line>> files = recipes.files();
    for (auto& file : files) {
        std::erase_if(file, [this](const Line& line) {
            if (!line.text.starts_with(declarationStart)) return false;
            declare(Call(line.text.substr(declarationStart.size())));
            return true;
        });
    }
    for (const auto& file : files) {
        // Each file gets its own scope, but the tables are shared: rows line up in file order, and
        // a file's first "set" may meet a row from the file before.
        Scope fileScope;
        recipes.runCalls("", file, fileScope, [this](const Call& call, const Scope& scope) { run(call, scope); });
    }
}

std::map<std::string, std::string> TableRules::tables() const {
    std::map<std::string, std::string> texts;
    for (const auto& [name, table] : tables_) {
        Row header;
        for (const Argument& column : table.columns) header.push_back(column.key);
        std::string& text = texts[name] = csvLine(header) + '\n';
        for (const Row& row : table.rows) text += csvLine(row) + '\n';
    }
    return texts;
}

void TableRules::declare(const Call& declaration) {
    // Declaring a name again adds columns to the same table. No row exists yet at this point, so
    // all rows get the full set.
    Table& table = tables_[declaration.name];
    for (const Argument& column : declaration.arguments) {
        // A bare word arrives as a value without a key and becomes a column with an empty default:
        // "id price=0" gives id "" and price "0".
        table.columns.push_back(column.key.empty() ? Argument{column.value, ""} : column);
    }
}

void TableRules::run(const Call& call, const Scope& scope) {
    if (call.name == "set" || call.name == "add") return amendRow(call);
    if (call.name == "text") return composeText(call);
    addRow(tableNamed(call.name), call, scope);
}

void TableRules::addRow(Table& table, const Call& call, const Scope& scope) {
    Scope cells(&scope);
    bindArguments(table.columns, call.arguments, cells);
    // The row gets one cell per declared column, in order; cellOfLastRow relies on that when it
    // uses a column's index as the cell's.
    Row& row = table.rows.emplace_back();
    for (const Argument& column : table.columns) row.push_back(checked(cells.get(column.key)));
}

void TableRules::amendRow(const Call& call) {
    if (call.arguments.empty()) throw std::runtime_error("expected \"" + call.name + " TABLE column=value\"");
    Table& table = tableNamed(call.arguments.front().value);
    const bool adds = call.name == "add";

    for (const Argument& argument : std::span(call.arguments).subspan(1)) {
        // An unnamed value goes behind the last cell, so such a row can be longer than the header.
        if (adds && argument.key.empty()) {
            table.lastRow().push_back(checked(argument.value));
            continue;
        }
        std::string& cell = table.cellOfLastRow(argument.key);
        // Checking the new piece alone is enough, as the joining space keeps two commas apart: "a"
        // and "b" become "a b".
        cell = (adds && !cell.empty() ? cell + ' ' : "") + checked(argument.value);
    }
}

void TableRules::composeText(const Call& call) {
    if (call.arguments.size() < 2) throw std::runtime_error("expected \"text ID FORM WORDS...\"");
    // Nothing is looked up here: the form and the "g_" words are resolved by TextMerger once the
    // text files are in.
    ComposedText& text = texts_.emplace_back(call.arguments[0].value, call.arguments[1].value);
    for (const Argument& word : std::span(call.arguments).subspan(2)) text.words.push_back(word.value);
}

TableRules::Table& TableRules::tableNamed(const std::string& name) {
    const auto found = tables_.find(name);
    if (found == tables_.end()) failUnknown("table or definition", name);
    return found->second;
}

std::string& TableRules::Table::cellOfLastRow(const std::string& column) {
    const auto found = std::ranges::find(columns, column, &Argument::key);
    if (found == columns.end()) failUnknown("column", column);
    return lastRow()[found - columns.begin()];
}

TableRules::Row& TableRules::Table::lastRow() {
    if (rows.empty()) throw std::runtime_error("the table has no row yet");
    return rows.back();
}

}  // namespace dusk::pack
