#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace dusk {

class Texture;

/// A text in a system font, in the node's colour, anchored at its centre.
///
/// Its content size is always the text's box: the dimensions, or what the text needs where they are 0. Text that is
/// too tall for them overflows and is not cut. It is measured when its size is first asked for and rasterised when it
/// is first shown, and again only after its text or style has changed; colour, opacity and shadow cost nothing.
class Label : public Node {
public:
    static constexpr float defaultOutlineWidth = 1.5f;

    static Label* create(std::string text = {}, TextStyle style = {});
    explicit Label(std::string text = {}, TextStyle style = {});
    ~Label() override;

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

    const TextStyle& getStyle() const { return style_; }
    void setSystemFontName(const std::string& name);
    void setSystemFontSize(float size);
    void setDimensions(Size dimensions);
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);

    /// Both colours have straight alpha, and are not tinted by the node's colour.
    void enableShadow(Color4 color = {0, 0, 0, 255}, Vec2 offset = {2, -2});
    void enableOutline(Color4 color, float width = defaultOutlineWidth);
    Color4 getOutlineColor() const { return outlineColor_; }

    Size getContentSize() const override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    template <class T>
    void change(T& property, const T& value);
    void rasterise();

    std::string text_;
    TextStyle style_;
    Color4 shadowColor_{0, 0, 0, 0};
    Vec2 shadowOffset_{};
    Color4 outlineColor_{0, 0, 0, 0};

    mutable std::optional<Size> box_;
    RefPtr<Texture> texture_;
    Rect inkBox_;
    bool textureStale_ = true;
};

}  // namespace dusk
