#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/NameMap.h"
#include "data/text/Global.h"

namespace dusk {

/// The string table: every text that the player reads, by id ("g_..."), in nine languages.
class GlobalString {
public:
    /// Its language is English until the application hands in the device's.
    static GlobalString& get();

    /// Takes a code such as "ko" or "zhs"; an unknown one gives English.
    void setDeviceLanguage(std::string_view code) { setGlobalType(Global::strToVar(code)); }
    void setGlobalType(Global::Type language);
    Global::Type getGlobalType() const { return language_; }

    const std::string& getFontName() const { return fontName_; }
    const std::string& getBoldFontName() const { return boldFontName_; }

    /// The current language's text. An id that is not in the table is answered with itself, never with another
    /// language; if it begins with "g_" and a table is loaded, it is also reported as missing content.
    std::string getString(std::string_view id) const;
    /// Asks without reporting, for texts that are optional.
    bool hasString(std::string_view id) const;

    /// An id that is already there keeps its first text.
    void insertString(Global::Type language, std::string_view id, std::string_view text);
    void clear();

    /// For pictures that exist only in Korean and English (KE), or in Japanese too (KJE): the prefix, the code of the
    /// current language if it is one of those and else "en", and the suffix.
    std::string getGlobalTypeKE(std::string_view prefix = {}, std::string_view suffix = {}) const;
    std::string getGlobalTypeKJE(std::string_view prefix = {}, std::string_view suffix = {}) const;

private:
    GlobalString() { setGlobalType(Global::en); }

    const std::string* find(std::string_view id) const;

    std::array<NameMap<std::string>, Global::count> texts_;
    Global::Type language_ = Global::en;
    std::string fontName_;
    std::string boldFontName_;
};

/// Short for `GlobalString::get().getString(id)`.
inline std::string localized(std::string_view id) {
    return GlobalString::get().getString(id);
}

}  // namespace dusk
