/*
 * Loads BMFont text files into glyph and kerning tables and keeps the fonts for later calls.
 * load() looks in its own table first, then reads the file and lets parse() go through it line by
 * line, viewing each line as a Record whose values are looked up by key. The page line has to come
 * before the char lines, because readGlyph() needs the texture to turn pixels into texture
 * coordinates.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

namespace dusk {
namespace {

/// One line of the file: a word, then `key=value` pairs. An absent value reads as empty or 0.
struct Record {
    std::string_view line;

    std::string_view kind() const { return line.substr(0, line.find(' ')); }

    std::string_view text(const std::string& key) const {
        // The space before and the equals sign after make the key match whole, so "x" is not found
        // in "xoffset=3"; the + 2 below steps over those two characters.
        const size_t at = line.find(' ' + key + '=');
        if (at == std::string_view::npos) return {};
        const std::string_view rest = line.substr(at + key.size() + 2);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    int integer(const std::string& key) const {
        const std::string_view digits = text(key);
        // Stays 0 when the value is absent or not a number, as from_chars() then leaves it alone.
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    float pixels(const std::string& key) const { return static_cast<float>(integer(key)); }
    char32_t character(const std::string& key) const { return static_cast<char32_t>(integer(key)); }
};

BitmapFont::Glyph readGlyph(const Record& record, const Texture& page) {
    const Rect rect{record.pixels("x"), record.pixels("y"), record.pixels("width"), record.pixels("height")};
    return {page.texRectOf(rect),
            rect.size,
            {record.pixels("xoffset"), record.pixels("yoffset")},
            record.pixels("xadvance")};
}

}  // namespace

BitmapFont* BitmapFont::load(const std::string& file) {
    static std::unordered_map<std::string, RefPtr<BitmapFont>> fonts;
    if (const auto found = fonts.find(file); found != fonts.end()) return found->second.get();

    const auto text = files::readAsset(file);
    if (!text) {
        reportMissing("font", file);
        return nullptr;
    }
    // The entry is made before parsing. A damaged font leaves a null in it, so later calls return
    // null without reading or logging again; a missing file leaves no entry and is looked for each
    // time.
    RefPtr<BitmapFont>& font = fonts[file] = makeRef<BitmapFont>();
    if (!font->parse(*text, file.substr(0, file.rfind('/') + 1))) {
        logError("{} is not a usable bitmap font", file);
        font = nullptr;
    }
    return font.get();
}

bool BitmapFont::parse(std::string_view text, const std::string& folder) {
    while (!text.empty()) {
        const Record record{text.substr(0, text.find('\n'))};
        text.remove_prefix(std::min(text.size(), record.line.size() + 1));

        if (record.kind() == "common") {
            lineHeight_ = record.pixels("lineHeight");
        } else if (record.kind() == "page") {
            // A second page is refused, as a Glyph does not record which page it is on.
            if (texture_) return false;
            texture_ = TextureCache::getInstance().addImage(folder + std::string(record.text("file")));
        } else if (record.kind() == "char") {
            // Also ends the parsing when the page's picture could not be loaded.
            if (!texture_) return false;
            glyphs_[record.character("id")] = readGlyph(record, *texture_);
        } else if (record.kind() == "kerning") {
            kernings_[{record.character("first"), record.character("second")}] = record.pixels("amount");
        }
    }
    return lineHeight_ > 0 && !glyphs_.empty();
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace dusk
