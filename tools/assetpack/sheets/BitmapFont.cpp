/*
 * Draws each character as a picture of its own, packs the pictures into an atlas and writes the
 * text that tells where each glyph lies. A picture is named by its code point in decimal, and that
 * name comes back from the atlas as the glyph's id. Glyph i and atlas entry i belong together.
 * planFont merely adds the job, which holds copies of the recipe and the page name.
 */
#include "assetpack/sheets/BitmapFont.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>
#include <set>

#include "assetpack/art/Typesetter.h"

namespace dusk::pack {
namespace {

// The set drops characters of `extra` that repeat or are ASCII already, and sorts the glyphs by
// code point.
std::set<gunichar> charactersOf(const FontRecipe& font) {
    std::set<gunichar> characters;
    for (gunichar c = ' '; c <= '~'; ++c) characters.insert(c);
    // GLib's stepping functions below are defined for valid UTF-8 alone, so the check comes first.
    if (!g_utf8_validate(font.extra.c_str(), -1, nullptr)) throw std::runtime_error("the characters are not UTF-8");
    for (const char* c = font.extra.c_str(); *c; c = g_utf8_next_char(c)) characters.insert(g_utf8_get_char(c));
    return characters;
}

/// One character in a box that has `margin` to spare on every side of the line.
Drawing glyphDrawing(Lettering style, gunichar character, int lineHeight, int margin) {
    // GLib writes no terminating zero; the zeroed array supplies it.
    char bytes[8] = {};
    g_unichar_to_utf8(character, bytes);
    style.words = bytes;
    style.align = 0;

    Drawing letter;
    letter.width = letter.height = lineHeight + 2 * margin;
    letter.toParent.x0 = margin;
    letter.lettering = std::move(style);
    return letter;
}

std::vector<std::string> makeFont(const FontRecipe& font, const std::string& page) {
    // A size of 20 gives lines of 24, a margin of 12 and boxes 48 pixels square.
    const int lineHeight = static_cast<int>(std::lround(font.style.size * 1.2));
    const int margin = lineHeight / 2;
    const auto characters = charactersOf(font);
    std::vector<Picture> glyphs;
    for (const gunichar c : characters) {
        glyphs.push_back({std::to_string(c), font.place, glyphDrawing(font.style, c, lineHeight, margin)});
    }
    const Atlas atlas(rasteriseAll(glyphs));

    std::string text = fmt::format(
        "info face=\"{}\" size={} unicode=1 padding=0,0,0,0 spacing=2,2\n"
        "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\npage id=0 file=\"{}\"\nchars count={}\n",
        font.style.font, std::lround(font.style.size), lineHeight, lineHeight * 4 / 5, atlas.texture().width(),
        atlas.texture().height(), page, glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& [id, source, placed] = atlas.entries()[i];
        // A kept part of a single pixel counts as blank, like a space, and gets no offset.
        const bool isBlank = placed.width == 1 && placed.height == 1;
        const long advance = std::lround(advanceOf(*glyphs[i].drawing.lettering) + font.style.edgeWidth / 2);
        // Subtracting the margin makes the offsets relative to the line: with a margin of 12, ink
        // that begins in column 9 gets an xoffset of -3.
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
                        id, placed.x, placed.y, placed.width, placed.height, isBlank ? 0 : source.x - margin,
                        isBlank ? 0 : source.y - margin, advance);
    }
    return {text, atlas.texture().encode(page)};
}

}  // namespace

void planFont(const FontRecipe& font, Build& build) {
    const std::string page = "font_" + font.name.substr(0, font.name.rfind('.')) + ".png";
    Drawing sample;
    // The sample is never drawn; it lends the style a fingerprint for the job's inputs.
    sample.lettering = font.style;
    build.add({font.place, {font.name, page}, sample.fingerprint(), [font, page] { return makeFont(font, page); }});
}

}  // namespace dusk::pack
