/*
 * Sets a text with Pango and paints it with Cairo into a mask of one byte per pixel, which then
 * becomes a white image. Measuring and rasterising each build a short-lived `Paragraph`, whose
 * constructor shapes the text and then places its lines, so the box, the ink and the painting all
 * come from one layout. The current script, the Pango context and the counter are shared by all
 * calls; a change of script reaches a text when it is next shaped.
 */
#include "engine/text/SystemFont.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Saturate.h"

namespace dusk {
namespace {

constexpr float lineHeightPerSize = 1.2f;
// Distance from the top of a line to its baseline. At size 20 the lines are 24 pixels apart and
// the first baseline is 19.4 down, which rounds to 19.
constexpr float baselinePerSize = 0.97f;
constexpr float largestFontSize = 512;
// Half the limit, because an outlined text stacks two pictures of this height in one image.
constexpr int longestSide = Image::maxSide / 2;

/// Owns an object of a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

// `code` is what `setLanguage` compares, `languageTag` goes to Pango, and `families` is the
// fallback order that follows the style's own font.
struct Script {
    std::string_view code;
    const char* languageTag;
    const char* families;
};

// Kept out of the table below, since it is the row used when no code there matches.
constexpr Script latin{"", "en", "Noto Sans,Noto Sans CJK KR,sans-serif"};
constexpr Script hanScripts[] = {
    {"ko", "ko", "Noto Sans CJK KR,Noto Sans,sans-serif"},
    {"ja", "ja", "Noto Sans CJK JP,Noto Sans,sans-serif"},
    {"zhs", "zh-cn", "Noto Sans CJK SC,Noto Sans,sans-serif"},
    {"zht", "zh-tw", "Noto Sans CJK TC,Noto Sans,sans-serif"},
};

const Script* currentScript = &latin;
size_t rasterised = 0;

// Made on the first call and kept until the program ends. Every layout comes from it, so measuring
// and painting use the same font options.
PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Grey smoothing gives one coverage value per pixel, which is all that the A8 surface can
        // hold.
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
        pango_cairo_context_set_font_options(created, options.get());
        return created;
    }();
    return context;
}

/// Pango would break a line after any Korean syllable. Korean has spaces, and reads better broken at those.
std::string withKoreanWordsJoined(const char* text) {
    constexpr const char* wordJoiner = "\u2060";
    std::string joined;
    // The text must be valid UTF-8, because the step to the next character trusts the lead byte;
    // `shape` repairs the text first.
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
        // The byte before is enough to look at: the last byte of a longer character is never an
        // ASCII space. "가나 다" gets a joiner between its first two syllables and none after the
        // space, so the line can break only there.
        const bool insideWord = at != text && !g_ascii_isspace(at[-1]);
        if (insideWord && g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL) joined += wordJoiner;
        joined.append(at, g_utf8_next_char(at) - at);
    }
    return joined;
}

float toPixels(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

/// A text broken into lines, each with its place in the text's box. Here y runs down from the top of the box.
class Paragraph {
public:
    // The order matters: the lines are read from the layout that `shape` fills. The size is
    // clamped before both, so a font size of 0 is set as 1.
    Paragraph(const std::string& text, const TextStyle& style)
        : layout_(pango_layout_new(sharedContext())), fontSize_(std::clamp(style.fontSize, 1.f, largestFontSize)) {
        shape(text, style);
        placeLines(style);
    }

    Size box() const { return box_; }

    /// The whole pixels that the letters touch, with `margin` around them; empty when there are no letters.
    Rect ink(float margin) const {
        // Inverted limits, so that the first line with ink replaces them. If no line has ink,
        // `low.x` stays above `high.x` and the result is empty.
        constexpr float far = std::numeric_limits<float>::max();
        Vec2 low{far, far};
        Vec2 high{-far, -far};
        for (const Line& line : lines_) {
            PangoRectangle ink;
            pango_layout_line_get_extents(line.glyphs, &ink, nullptr);
            if (ink.width <= 0 || ink.height <= 0) continue;
            // Pango gives the ink relative to the start of the baseline, with negative y above it.
            const Vec2 corner = line.baselineStart + Vec2{toPixels(ink.x), toPixels(ink.y)};
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x + toPixels(ink.width)),
                    std::max(high.y, corner.y + toPixels(ink.height))};
        }
        if (low.x > high.x) return {};
        // Rounds outwards: ink from 3.4 to 10.2 with a margin of 1 becomes 2 to 12. A side that is
        // too long is cut at the right or the bottom, since the low corner stays.
        low = {std::floor(low.x - margin), std::floor(low.y - margin)};
        return {low.x, low.y, std::min<float>(std::ceil(high.x + margin) - low.x, longestSide),
                std::min<float>(std::ceil(high.y + margin) - low.y, longestSide)};
    }

    /// Calls one of Pango's functions that show or trace a line, for every line, moved by `shift`.
    void paint(cairo_t* cairo, Vec2 shift, void (*paintLine)(cairo_t*, PangoLayoutLine*)) const {
        for (const Line& line : lines_) {
            // Pango draws from Cairo's current point, taken as the start of the baseline. When
            // tracing, the lines gather in one path.
            cairo_move_to(cairo, line.baselineStart.x + shift.x, line.baselineStart.y + shift.y);
            paintLine(cairo, line.glyphs);
        }
    }

private:
    struct Line {
        // Belongs to `layout_`, so it is valid only while that lives and is not changed.
        PangoLayoutLine* glyphs;
        float width;
        Vec2 baselineStart;
    };

    void shape(const std::string& text, const TextStyle& style) {
        // Set for every text, as the context is shared and the script may have changed since the
        // last one.
        pango_context_set_language(sharedContext(), pango_language_from_string(currentScript->languageTag));
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        // Pango tries the families from left to right, so an unknown font name falls through to
        // those of the script.
        const std::string families = (style.fontName.empty() ? "" : style.fontName + ",") + currentScript->families;
        pango_font_description_set_family(font.get(), families.c_str());
        // An absolute size is in pixels, whatever resolution the font map assumes.
        pango_font_description_set_absolute_size(font.get(), fontSize_ * PANGO_SCALE);
        pango_layout_set_font_description(layout_.get(), font.get());

        if (style.dimensions.width > 0) {
            pango_layout_set_width(layout_.get(), toInt(style.dimensions.width * PANGO_SCALE));
            // Breaks between words, and inside a word only when it is too wide for a line by
            // itself.
            pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        }
        const Owned<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
        pango_layout_set_text(layout_.get(), withKoreanWordsJoined(valid.get()).c_str(), -1);
    }

    void placeLines(const TextStyle& style) {
        float widest = 0;
        for (GSList* item = pango_layout_get_lines_readonly(layout_.get()); item; item = item->next) {
            auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
            PangoRectangle logical;
            pango_layout_line_get_extents(glyphs, nullptr, &logical);
            // The logical width counts the advance of the letters, not their ink, so alignment
            // does not depend on the shapes at the ends.
            lines_.push_back({glyphs, toPixels(logical.width), {}});
            widest = std::max(widest, lines_.back().width);
        }

        const float lineHeight = std::round(fontSize_ * lineHeightPerSize);
        const float textHeight = lineHeight * static_cast<float>(lines_.size());
        box_ = {style.dimensions.width > 0 ? style.dimensions.width : std::ceil(widest),
                style.dimensions.height > 0 ? style.dimensions.height : textHeight};

        // One line of size 20, centred in a box 100 high: (100 - 24) / 2 + 19.4 = 57.4. If the
        // text is taller than the box, the spare room is negative and a centred text sticks out at
        // both ends.
        float baseline = (box_.height - textHeight) * leadingShare(style.vAlignment) + fontSize_ * baselinePerSize;
        for (Line& line : lines_) {
            const float indent = (box_.width - line.width) * leadingShare(style.hAlignment);
            // Whole pixels keep the lines evenly spaced, as the line height is whole too.
            line.baselineStart = {std::round(indent), std::round(baseline)};
            baseline += lineHeight;
        }
    }

    Owned<PangoLayout, g_object_unref> layout_;
    float fontSize_;
    std::vector<Line> lines_;
    Size box_;
};

// Puts the coverage in all four channels, which is white with premultiplied alpha. Gives an empty
// image if Cairo has no pixels to offer.
Image whiteWithCoverage(cairo_surface_t* surface, PixelSize size) {
    cairo_surface_flush(surface);
    const uint8_t* coverage = cairo_image_surface_get_data(surface);
    if (!coverage) return {};
    Image image(size);
    // Cairo may pad its rows, so the step is the stride and not the width.
    for (int row = 0; row < size.height; ++row, coverage += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < size.width; ++x) image.at(x, row) = {coverage[x], coverage[x], coverage[x], coverage[x]};
    }
    return image;
}

}  // namespace

void SystemFont::setLanguage(std::string_view code) {
    // Reset first, so that a code missing from the table ends at `latin`.
    currentScript = &latin;
    for (const Script& script : hanScripts) {
        if (script.code == code) currentScript = &script;
    }
}

Size SystemFont::measure(const std::string& text, const TextStyle& style) {
    // An empty text builds no layout, and a dimension of 0 stays 0 instead of becoming one line
    // high.
    return text.empty() ? style.dimensions : Paragraph(text, style).box();
}

TextPicture SystemFont::rasterise(const std::string& text, const TextStyle& style) {
    ++rasterised;
    const Paragraph paragraph(text, style);
    // One clear pixel all round keeps the edges smooth when the picture is scaled.
    const Rect ink = paragraph.ink(style.outlineWidth + 1);
    if (ink.size.width <= 0) return {};

    const bool outlined = style.outlineWidth > 0;
    const PixelSize size{toInt(ink.size.width), toInt(ink.size.height) * (outlined ? 2 : 1)};
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));

    // The shift brings the corner of the ink to the origin. No colour is set: Cairo's default
    // source is opaque, and an A8 surface keeps only alpha.
    paragraph.paint(cairo.get(), {-ink.minX(), -ink.minY()}, pango_cairo_show_layout_line);
    if (outlined) {
        // The same letters, one ink height further down, as a path to be widened.
        paragraph.paint(cairo.get(), {-ink.minX(), ink.size.height - ink.minY()}, pango_cairo_layout_line_path);
        // A stroke lies half inside the contour, so it takes twice the width to reach
        // `outlineWidth` beyond it.
        cairo_set_line_width(cairo.get(), 2 * style.outlineWidth);
        cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
        // The path is kept for the fill, without which wide letters would be hollow.
        cairo_stroke_preserve(cairo.get());
        cairo_fill(cairo.get());
    }
    // Turns y round to run upwards: in a box 24 high, ink that ends 20 below the top starts 4
    // above the bottom.
    return {whiteWithCoverage(surface.get(), size), {Vec2{ink.minX(), paragraph.box().height - ink.maxY()}, ink.size}};
}

size_t SystemFont::rasterisedCount() {
    return rasterised;
}

}  // namespace dusk
