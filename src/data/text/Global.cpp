/*
 * Converts between language codes and enum values through one table in enum order.
 */
#include "data/text/Global.h"

#include "data/words/WordTable.h"

namespace dusk {
namespace {

constexpr std::string_view globalWords[] = {"ko", "en", "ja", "zhs", "zht", "de", "es", "fr", "pt"};
static_assert(std::size(globalWords) == Global::pt + 1);

}  // namespace

Global::Type Global::strToVar(std::string_view word) {
    // English is passed as the fallback because value 0 is Korean.
    return Type(valueOfWord(globalWords, word, en));
}

std::string Global::varToStr(Type value) {
    return wordOfValue(globalWords, value, "en");
}

}  // namespace dusk
