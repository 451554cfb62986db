/*
 * Holds the texts of all languages at once and looks them up in the current one, so switching
 * language needs no reload. Lookups go through find, and getString falls back to the id itself.
 */
#include "data/text/GlobalString.h"

#include "engine/core/Log.h"

namespace dusk {
namespace {

constexpr std::string_view gameFont = "seoulnamsan_BL.ttf";

bool isLanguage(Global::Type language) {
    return language >= 0 && language < Global::count;
}

std::string assetName(std::string_view prefix, Global::Type language, std::string_view suffix) {
    return fmt::format("{}{}{}", prefix, Global::varToStr(language), suffix);
}

}  // namespace

GlobalString& GlobalString::get() {
    static GlobalString instance;
    return instance;
}

void GlobalString::setGlobalType(Global::Type language) {
    language_ = language;
    // `count` stands for no language: the fonts stay as they were, and find then misses every id.
    if (language != Global::count) fontName_ = boldFontName_ = gameFont;
}

std::string GlobalString::getString(std::string_view id) const {
    if (const std::string* text = find(id)) return *text;

    // The consent screens come before the table is loaded, and rule tests run without one.
    const bool tableIsLoaded = !texts_[Global::en].empty();
    // The English texts alone decide whether a table counts as loaded, whatever the current
    // language is. After clear, misses go unreported until English texts are inserted again.
    if (tableIsLoaded && id.starts_with("g_")) reportMissing("text", id);
    return std::string(id);
}

bool GlobalString::hasString(std::string_view id) const {
    return find(id) != nullptr;
}

void GlobalString::insertString(Global::Type language, std::string_view id, std::string_view text) {
    if (isLanguage(language)) texts_[language].emplace(id, text);
}

void GlobalString::clear() {
    texts_ = {};
}

std::string GlobalString::getGlobalTypeKE(std::string_view prefix, std::string_view suffix) const {
    // In French, the prefix "title_" and the suffix ".png" give "title_en.png".
    return assetName(prefix, language_ == Global::ko ? Global::ko : Global::en, suffix);
}

std::string GlobalString::getGlobalTypeKJE(std::string_view prefix, std::string_view suffix) const {
    return language_ == Global::ja ? assetName(prefix, Global::ja, suffix) : getGlobalTypeKE(prefix, suffix);
}

const std::string* GlobalString::find(std::string_view id) const {
    // The check keeps `count` and other values outside the enum from indexing past the array.
    return isLanguage(language_) ? findByName(texts_[language_], id) : nullptr;
}

}  // namespace dusk
