/*
 * Lays a text out as glyph boxes when it changes, then draws one quad per glyph from that list.
 * layOut() splits the text into lines, placeLine() walks a pen along each, and a final shift moves
 * the lines into the node's box. The font must be set before layOut() runs; without one the glyph
 * list stays empty, so draw() does not touch the font.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"

namespace dusk {
namespace {

/// Takes one UTF-8 character off the front. Damaged bytes give some character or other, and never read past the end.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The count of leading ones gives the length: for the bytes C3 A9 it is 2, the lead keeps 3,
    // and 3 << 6 | 0x29 is 233, é. ASCII has none and is clamped to one byte.
    const int leadingOnes = std::countl_one(lead);
    const size_t length = std::min(text.size(), static_cast<size_t>(std::clamp(leadingOnes, 1, 4)));
    char32_t character = lead & (0xFFu >> leadingOnes);
    for (const char byte : text.substr(1, length - 1))
        character = character << 6 | (static_cast<uint8_t>(byte) & 0x3Fu);
    text.remove_prefix(length);
    return character;
}

}  // namespace

BitmapLabel* BitmapLabel::create(const std::string& fontFile, std::string_view text, TextHAlignment alignment) {
    return makeAutoreleased<BitmapLabel>(fontFile, text, alignment);
}

BitmapLabel::BitmapLabel(const std::string& fontFile, std::string_view text, TextHAlignment alignment)
    : font_(BitmapFont::load(fontFile)), text_(text), alignment_(alignment) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    layOut();
}

BitmapLabel::~BitmapLabel() = default;

void BitmapLabel::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void BitmapLabel::layOut() {
    glyphs_.clear();
    if (!font_) return;

    // The lines hang from y = 0 and are aligned on x = 0 until the size of the box is known.
    Size box;
    for (std::string_view rest = text_; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // Also drops the line break. One at the very end therefore adds no line, while an empty
        // line in between still adds its height.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        box.width = std::max(box.width, placeLine(line, -box.height));
        box.height += font_->lineHeight();
    }
    // The widest line was indented by this same amount, so it starts at x = 0. With a share of
    // 0.5, a line of 40 in a box of 100 starts at -20 + 50 = 30.
    const Vec2 shift{std::round(box.width * leadingShare(alignment_)), box.height};
    for (PlacedGlyph& glyph : glyphs_) glyph.box.origin += shift;
    setContentSize(box);
}

float BitmapLabel::placeLine(std::string_view line, float top) {
    const size_t first = glyphs_.size();
    float pen = 0;
    for (char32_t previous = 0; !line.empty();) {
        const char32_t character = takeCharacter(line);
        const BitmapFont::Glyph* glyph = font_->findGlyph(character);
        // `previous` stays as it was, so the characters on both sides of a skipped one are kerned
        // as neighbours.
        if (!glyph) continue;
        pen += font_->kerning(std::exchange(previous, character), character);
        const Vec2 corner{pen + glyph->offset.x, top - glyph->offset.y - glyph->size.height};
        glyphs_.push_back({{corner, glyph->size}, glyph->part});
        pen += glyph->advance;
    }
    const float indent = std::round(pen * leadingShare(alignment_));
    for (size_t i = first; i < glyphs_.size(); ++i) glyphs_[i].box.origin.x -= indent;
    return pen;
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0) return;
    for (const PlacedGlyph& glyph : glyphs_) {
        renderer.drawQuad({font_->texture()}, makeQuad(glyph.box, glyph.part, color, toWorld));
    }
}

}  // namespace dusk
