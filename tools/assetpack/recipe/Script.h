#pragma once

#include <functional>
#include <vector>

#include "assetpack/recipe/Outline.h"
#include "assetpack/recipe/Scope.h"

namespace dusk::pack {

/// Gets each statement that is not `for`, `if`, `else` or `let`; `text` has its variables filled in.
using StatementHandler = std::function<void(const std::string& text, const Line& line, Scope& scope)>;

/// Runs statements in order. Whatever goes wrong comes out as a BuildError that names the statement, and the
/// statements that called it.
void runScript(const std::vector<Line>& lines, Scope& scope, const StatementHandler& handle);

}  // namespace dusk::pack
