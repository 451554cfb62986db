#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetpack/recipe/Call.h"
#include "assetpack/tables/TextMerger.h"

namespace dusk::pack {

class Content;
class Scope;

/// Runs the content folder's ".table" recipes, which write the rows of the game's tables and compose texts for them.
/// docs/content.md describes their statements.
class TableRules {
public:
    /// Throws a BuildError, with file and line, for an unknown table or column or a cell that the game could not read.
    explicit TableRules(const Content& content);

    /// The CSV text of every declared table, by the table's name.
    std::map<std::string, std::string> tables() const;

    const std::vector<ComposedText>& texts() const { return texts_; }

private:
    using Row = std::vector<std::string>;

    struct Table {
        std::vector<Argument> columns;  ///< The key is the column's name, the value its default.
        std::vector<Row> rows;

        std::string& cellOfLastRow(const std::string& column);
        Row& lastRow();
    };

    void declare(const Call& declaration);
    void run(const Call& call, const Scope& scope);
    void addRow(Table& table, const Call& call, const Scope& scope);
    void amendRow(const Call& call);
    void composeText(const Call& call);
    Table& tableNamed(const std::string& name);

    std::map<std::string, Table> tables_;
    std::vector<ComposedText> texts_;
};

}  // namespace dusk::pack
