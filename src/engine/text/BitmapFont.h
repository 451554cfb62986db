#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/Texture.h"

namespace dusk {

/// A font of ready-drawn glyphs on one texture page, read from a BMFont text file.
class BitmapFont : public Ref {
public:
    struct Glyph {
        TexRect part;
        Size size;
        Vec2 offset;  ///< of its top left corner from the pen, y down from the top of the line
        float advance = 0;
    };

    /// Reads a font once and keeps it. Null when the file is missing, which is reported, or damaged, which is logged.
    static BitmapFont* load(const std::string& file);

    float lineHeight() const { return lineHeight_; }
    Texture* texture() const { return texture_.get(); }
    /// Null for a character that the font lacks.
    const Glyph* findGlyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

private:
    bool parse(std::string_view text, const std::string& folder);

    float lineHeight_ = 0;
    RefPtr<Texture> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace dusk
