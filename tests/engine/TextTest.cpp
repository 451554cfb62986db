/*
 * Checks both kinds of text by the pixels they leave on a canvas. System text is rasterised when
 * it is shown, in the form chosen by a language set for the whole process, so a test sets the
 * language before it makes a picture. Bitmap text is laid out from a small font description that
 * the test registers itself, which lets sizes and positions be worked out to the pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/SystemFont.h"
#include "support/Canvas.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

TEST(SystemText, WrapsJapaneseWithinItsWidth) {
    Canvas canvas({300, 200});
    SystemFont::setLanguage("ja");
    const Label* label =
        canvas.add(Label::create("闇の魔法使いは夜明けまで戦う", {.fontSize = 20, .dimensions = {100, 0}}), {150, 100});
    // Five full-width characters of 20 fit into 100, so the 14 take three lines of 24. A height of
    // 0 lets the label grow to them.
    EXPECT_EQ(label->getContentSize(), Size(100, 3 * 24));

    canvas.shoot();
    const Rect ink = canvas.litArea();
    EXPECT_NEAR(ink.minX(), 100, 3);
    EXPECT_NEAR(ink.maxX(), 200, 3);
    // The label is centred on y = 100 and 72 high, so it spans 64 to 136.
    EXPECT_NEAR(ink.minY(), 64, 4);
    EXPECT_NEAR(ink.maxY(), 136, 4);
}

TEST(SystemText, HanCharactersTakeTheFormOfTheLanguage) {
    // The characters stay the same code points throughout; the language set just before
    // rasterising is what picks their shapes.
    const auto pictureIn = [](const char* language) {
        SystemFont::setLanguage(language);
        return SystemFont::rasterise("骨直", {.fontSize = 32}).image;
    };
    EXPECT_FALSE(std::ranges::equal(pictureIn("ja").pixels(), pictureIn("zhs").pixels()));
    EXPECT_FALSE(std::ranges::equal(pictureIn("zhs").pixels(), pictureIn("zht").pixels()));
}

TEST(SystemText, AlignsWithinItsDimensions) {
    Canvas canvas;
    Label* label = canvas.add(Label::create("H", {.fontSize = 20, .dimensions = {200, 100}}), {100, 50});
    const struct {
        TextHAlignment across;
        TextVAlignment down;
        // The label covers the canvas from (0, 0) to (200, 100). The letter is about 14 wide in a
        // line of 24, so its middle lies 7 from the side and 12 from the top or bottom.
        Vec2 center;
    } cases[] = {{TextHAlignment::left, TextVAlignment::top, {7, 88}},
                 {TextHAlignment::center, TextVAlignment::center, {100, 50}},
                 {TextHAlignment::right, TextVAlignment::bottom, {193, 12}}};
    for (const auto& [across, down, center] : cases) {
        label->setHorizontalAlignment(across);
        label->setVerticalAlignment(down);
        canvas.shoot();
        EXPECT_LE(canvas.litArea().center().distanceTo(center), 1.5f) << center.x;
    }
}

TEST(SystemText, IsRasterisedOnlyWhenShownAfterAChange) {
    Canvas canvas;
    Label* label = canvas.add(Label::create("Gold", {.fontSize = 20}), {100, 50});
    canvas.play(3);
    EXPECT_EQ(SystemFont::rasterisedCount(), 0u);
    canvas.shoot();
    const Rect plain = canvas.litArea();

    // An equal string, a new colour and a shadow all reuse the picture made by the first shoot.
    // The shadow is that same picture drawn once more at its offset, hence the union of the two
    // areas.
    label->setString("Gold");
    label->setColor(colors::yellow);
    label->enableShadow({255, 0, 0, 255}, {2, -2});
    canvas.shoot();
    EXPECT_EQ(SystemFont::rasterisedCount(), 1u);
    EXPECT_EQ(canvas.litArea(), plain.united({plain.origin + Vec2{2, -2}, plain.size}));

    // This string is malformed UTF-8, and it is replaced before a shoot, so the two changes
    // together cost one more rasterising.
    label->setString("Gold \xFF and");
    label->setString("Gold and more");
    canvas.shoot();
    EXPECT_EQ(SystemFont::rasterisedCount(), 2u);
    // The shadow reaches 2 further right, which moves the middle of the lit area from 100 to 101.
    EXPECT_NEAR(canvas.litArea().center().x, 101, 2);
}

TEST(SystemText, SetsAllNineLanguages) {
    Canvas canvas({900, 420});
    const std::pair<const char*, const char*> samples[] = {
        {"ko", "어둠의 마법사가 깨어난다"}, {"en", "The warlock wakes, quietly"},
        {"ja", "闇の魔法使いが目覚める"},   {"zhs", "黑暗术士苏醒了"},
        {"zht", "黑暗術士甦醒了"},          {"de", "Größter Ärger für Hexer"},
        {"es", "¡Despertó el brujo!"},      {"fr", "Le cœur s’éveille déjà"},
        {"pt", "A maldição não acaba"}};
    float y = 420;
    for (const auto& [language, text] : samples) {
        SystemFont::setLanguage(language);
        // Nine rows of 42 make up a height of 378, so the last label is centred at y = 42.
        y -= 42;
        canvas.add(Label::create(text, {.fontSize = 30}), {225, y})->enableShadow({90, 90, 90, 255});
        Label* outlined = canvas.add(Label::create(text, {.fontSize = 30}), {675, y});
        outlined->enableOutline({160, 30, 0, 255});
        outlined->setColor({255, 228, 102});
        // Shot within the loop, because the newest row is the lowest one and minY() is therefore
        // its own.
        canvas.shoot();
        EXPECT_NEAR(canvas.litArea().minY(), y - 16, 6) << language;
    }
    canvas.save("languages");
}

TEST(BitmapText, PlacesGlyphsWithKerningAndAlignsLines) {
    Canvas canvas;
    Canvas::addPicture("digits.png", Image({16, 16}, {255, 255, 255, 255}));
    Canvas::addFile("digits.fnt",
                    "info face=\"Digits\" size=12\r\ncommon lineHeight=14 base=12 pages=1\r\n"
                    "page id=0 file=\"digits.png\"\r\n"
                    "char id=49 x=0 y=0 width=6 height=10 xoffset=1 yoffset=2 xadvance=10\r\n"
                    "char id=215 x=8 y=0 width=4 height=4 xoffset=0 yoffset=6 xadvance=6\r\n"
                    "kerning first=215 second=49 amount=-2\r\n");
    auto* label = canvas.add(BitmapLabel::create("digits.fnt", "×?11", TextHAlignment::right), {50, 50});
    label->setAnchorPoint({0, 0});
    // The font has no question mark, so it takes no room, and the kerning still joins its
    // neighbours: 6 - 2 + 10 + 10 = 24.
    EXPECT_EQ(label->getContentSize(), Size(24, 14));
    canvas.shoot();
    // The last glyph starts at 4 + 10 + 1 = 15 and is 6 wide, so ink ends at 21. Vertically it
    // begins 2 below the line's top at 64 and reaches down 10 to 52.
    EXPECT_EQ(canvas.litArea(), Rect(50, 52, 21, 10));

    label->setString("11\n1");
    canvas.shoot();
    EXPECT_EQ(label->getContentSize(), Size(20, 28));
    // The lower line is 10 wide in a label of 20, so right alignment moves its glyph from 51..57
    // to 61..67.
    EXPECT_EQ(canvas.pixel({53, 55}).r, 0);
    EXPECT_EQ(canvas.pixel({63, 55}).r, 255);
}

TEST(BitmapText, ABrokenOrMissingFontIsLoggedAndKeepsItsText) {
    Canvas canvas;
    Canvas::addFile("broken.fnt", "char id=49 x=\npage file=\"");
    const LogCapture log;
    for (const char* font : {"broken.fnt", "absent.fnt"}) {
        EXPECT_EQ(canvas.add(BitmapLabel::create(font, "1"), {50, 50})->getString(), "1");
        // The count is taken after both creating the label and reading its text, and the label
        // stays usable with no glyphs.
        EXPECT_EQ(log.count(font), 1);
    }
    canvas.shoot();
    EXPECT_TRUE(canvas.litArea().isEmpty());
}

}  // namespace
}  // namespace dusk
