/*
 * Reads the name of a value part by its position in a word table, which must therefore keep the
 * enum's order.
 */
#include "data/stats/ValuesType.h"

#include "data/words/WordTable.h"

namespace dusk {
namespace {

constexpr std::string_view valuesTypeWords[] = {"base", "add", "multiple", "multipleByAdd", "change", "total"};
static_assert(std::size(valuesTypeWords) == ValuesType::total + 1);

}  // namespace

ValuesType::Type ValuesType::strToVar(std::string_view word) {
    return Type(valueOfWord(valuesTypeWords, word));
}

}  // namespace dusk
