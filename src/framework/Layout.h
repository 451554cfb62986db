#pragma once

#include <string>

#include "engine/ui/Menu.h"
#include "framework/buttons/ZoMenuItemImage.h"
#include "framework/widgets/OpacitySprite.h"
#include "framework/widgets/OutLineLabel.h"

/// What every screen is put together with: each function makes one thing, places it in a parent and returns it.
namespace dusk {

Size winSize();
inline Vec2 winCenter() {
    return winSize().center();
}

/// Loads "STEM.plist" with "STEM.webp" into the frame cache.
void loadSheet(const std::string& stem);
/// Plays the effect "NAME.ogg" once.
void playSound(const std::string& name);
void preloadSound(const std::string& name);

template <class T>
T* place(Node* parent, T* child, Vec2 position, int z = 0) {
    child->setPosition(position);
    parent->addChild(child, z);
    return child;
}

/// For popups and marks, which are built once and shown later.
template <class T>
T* addHidden(Node* parent, T* child, int z = 0) {
    child->setVisible(false);
    parent->addChild(child, z);
    return child;
}

Sprite* addSprite(Node* parent, const std::string& frame, Vec2 position, int z = 0);
OpacitySprite* addOpacitySprite(Node* parent, const std::string& frame, Vec2 position, int z = 0);

namespace colors {
inline constexpr Color3 title{255, 245, 30};
inline constexpr Color3 body{247, 208, 0};
}  // namespace colors

struct LabelStyle {
    float size = 24;
    Color3 color = colors::white;
    Size box{};  ///< a width wraps the text; with a height too, a text that overflows shrinks
    TextHAlignment align = TextHAlignment::center;
    TextVAlignment vAlign = TextVAlignment::center;
    Size fit{};  ///< shrinks the text into this without fixing the label's size; a side of 0 sets no limit
};

/// `text` is shown as it is: pass `localized("g_...")`.
OutLineLabel* makeLabel(const std::string& text, const LabelStyle& style);
OutLineLabel* addLabel(Node* parent, const std::string& text, Vec2 position, const LabelStyle& style, int z = 0);

/// An empty menu at the parent's origin, so that its buttons stand in the parent's coordinates.
Menu* addMenu(Node* parent, int z = 0);
ZoMenuItemImage* addButton(Menu* menu, const std::string& caption, float captionSize, const ButtonPictures& pictures,
                           Vec2 position, Handler handler, ClickSound sound = ClickSound::pushButton);

/// Fading to one opacity and then to another, for ever, with sine-in easing.
struct Pulse {
    std::uint8_t first = 0;
    std::uint8_t second = 155;
    float seconds = 1;  ///< each way
};

Action* pulse(Node* node, const Pulse& pulse = {});
/// A hidden, pulsing glow with a steady mark centred on it, such as "new_glow.png" with "new.png". Returns the glow.
Sprite* addPulsingMark(Node* parent, const std::string& glowFrame, const std::string& markFrame, Vec2 position,
                       int z = 0, const Pulse& pace = {});

}  // namespace dusk
