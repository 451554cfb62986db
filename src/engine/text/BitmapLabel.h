#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"
#include "engine/text/TextAlignment.h"

namespace dusk {

class BitmapFont;

/// A text in a bitmap font, anchored at its centre: cheap to change, and so the label for numbers.
/// Characters that the font lacks are skipped. With a missing or damaged font it keeps its text and shows nothing.
class BitmapLabel : public Node {
public:
    /// The alignment is that of the lines among each other.
    static BitmapLabel* create(const std::string& fontFile, std::string_view text,
                               TextHAlignment alignment = TextHAlignment::left);
    BitmapLabel(const std::string& fontFile, std::string_view text, TextHAlignment alignment);
    ~BitmapLabel() override;

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct PlacedGlyph {
        Rect box;
        TexRect part;
    };

    void layOut();
    float placeLine(std::string_view line, float top);

    RefPtr<BitmapFont> font_;
    std::string text_;
    TextHAlignment alignment_;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace dusk
