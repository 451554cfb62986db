/*
 * Builds every page of the manual at once from the table in manualPages. For each entry addPage
 * gives an empty node, addHeading fills its upper part and answers the lowest piece, and the lower
 * edge of that piece becomes the upper limit for addParagraphs. The order of the table is the
 * order of the pages.
 */
#include "front/options/ManualConfigNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "data/text/GlobalString.h"

namespace dusk {
namespace {

/// Text ids are numbered within their chapter: "g_help_sub_7_2", "g_help_contents_7_5".
struct Paragraph {
    // The count runs on through a chapter's pages: the third page of chapter 7 starts with
    // paragraph 5.
    int number;
    float y;
};

// Free for this use, because the subtitles in the table count from 1.
constexpr int noSubtitle = 0;

struct Page {
    int chapter;
    int subtitle;
    std::vector<Paragraph> paragraphs;  ///< from the top down
    std::string picture{};
};

std::vector<Page> manualPages() {
    // This picture's name depends on the language; the other names in the table are fixed.
    const std::string goalPicture = GlobalString::get().getGlobalTypeKJE("window_option_achieve_", ".png");
    return {
        {1, 1, {{1, 250}, {2, 140}}, "window_option_info.png"},
        {1, 2, {{3, 210}}, goalPicture},
        {1, 3, {{4, 170}}, "window_option_crystal.png"},
        {2, 1, {{1, 210}}, "window_option_joystick.png"},
        {2, 2, {{2, 210}}, "window_option_spell.png"},
        {3, noSubtitle, {{1, 340}, {2, 200}}},
        {3, noSubtitle, {{3, 300}}},
        {3, noSubtitle, {{4, 300}}},
        {4, noSubtitle, {{1, 380}, {2, 240}}},
        {4, noSubtitle, {{3, 380}, {4, 240}}},
        {5, noSubtitle, {{1, 380}, {2, 200}}},
        {5, noSubtitle, {{3, 340}, {4, 190}}},
        {5, noSubtitle, {{5, 380}, {6, 280}, {7, 180}}},
        {6, noSubtitle, {{1, 420}, {2, 300}, {3, 180}}},
        {6, noSubtitle, {{4, 420}, {5, 300}, {6, 180}}},
        {6, noSubtitle, {{7, 360}, {8, 240}}},
        {6, noSubtitle, {{9, 360}, {10, 240}}},
        {7, 1, {{1, 360}, {2, 240}}},
        {7, 1, {{3, 360}, {4, 240}}},
        {7, 2, {{5, 370}, {6, 200}}},
        {7, 2, {{7, 270}}},
    };
}

// Heights on the panel.
constexpr float headerY = 560;
constexpr float titleBarY = 500;
constexpr float subtitleY = 440;
constexpr float pictureY = 340;
// The last paragraph of a page may not reach below this height.
constexpr float pagerTop = 88;

constexpr float textWidth = 380.16f;
constexpr float narrowWidth = 274.56f;
/// The chapters with pictures keep their titles narrower.
constexpr int lastNarrowTitlePage = 5;
constexpr LabelStyle headerStyle{.size = 30, .box = {narrowWidth, 0}};
constexpr float titleSize = 26;
constexpr LabelStyle subtitleStyle{.size = 24, .box = {textWidth, 0}, .align = TextHAlignment::left};
constexpr LabelStyle paragraphStyle{.size = 22, .box = {textWidth, 0}, .align = TextHAlignment::left};

/// Adds all that stands above the paragraphs, and answers the lowest of it.
Node* addHeading(Node* node, const Page& page, float x) {
    addLabel(node, "Manual", {x, headerY}, headerStyle);
    Node* lowest = addOpacitySprite(node, "window_option_t.png", {x, titleBarY});
    // The tag is the page number, so pages 1 to 5, which are chapters 1 and 2, get the narrow
    // title. A page added among them moves this limit.
    const float titleWidth = node->getTag() <= lastNarrowTitlePage ? narrowWidth : textWidth;
    addLabel(lowest, localized(fmt::format("g_help_main_{}", page.chapter)), lowest->getCenter(),
             {.size = titleSize, .fit = {titleWidth, 0}});

    // Without a subtitle or a picture the title bar stays the lowest piece.
    if (page.subtitle != noSubtitle) {
        const std::string id = fmt::format("g_help_sub_{}_{}", page.chapter, page.subtitle);
        lowest = addLabel(node, localized(id), {x, subtitleY}, subtitleStyle);
    }
    // The picture stands at 340, below the subtitle at 440, so it takes over as the lowest.
    if (!page.picture.empty()) lowest = addSprite(node, page.picture, {x, pictureY});
    return lowest;
}

/// A paragraph may reach halfway to its neighbours, and is set smaller in a language that needs more.
void addParagraphs(Node* node, const Page& page, float x, float top) {
    for (std::size_t i = 0; i < page.paragraphs.size(); ++i) {
        const auto [number, y] = page.paragraphs[i];
        // On the first page the paragraphs stand at 250 and 140, so the first ends at 195, and the
        // second, being the last, at 88.
        const float bottom = i + 1 < page.paragraphs.size() ? (y + page.paragraphs[i + 1].y) / 2 : pagerTop;
        LabelStyle style = paragraphStyle;
        // The text spreads equally up and down from y, so the nearer limit counts twice. The
        // second paragraph of the first page has 55 above and 52 below, which gives a height of
        // 104.
        style.fit.height = 2 * std::min(top - y, y - bottom);
        addLabel(node, localized(fmt::format("g_help_contents_{}_{}", page.chapter, number)), {x, y}, style);
        // The lower limit of this paragraph is the upper limit of the next, so the two cannot
        // overlap.
        top = bottom;
    }
}

}  // namespace

ManualConfigNode* ManualConfigNode::create(BaseOptionLayer* owner) {
    auto* node = makeAutoreleased<ManualConfigNode>();
    node->initWithPanel(owner);
    return node;
}

bool ManualConfigNode::initWithPanel(BaseOptionLayer* owner) {
    init(owner);
    loadSheet("option_manual");
    // Only x is used; the heights in the table are points and not fractions.
    const float x = onPanel({0.5f, 0}).x;
    for (const Page& page : manualPages()) {
        Node* node = addPage();
        const Node* heading = addHeading(node, page, x);
        addParagraphs(node, page, x, heading->getBoundingBox().minY());
    }
    return true;
}

}  // namespace dusk
