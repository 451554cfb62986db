/*
 * Draws two rows of two radio buttons and keeps each choice in the user defaults. create reads the
 * stored values and shows the matching dots. A later touch goes through choose, which moves the
 * dot and answers its index, and the calling method stores that index under its own key.
 */
#include "front/options/ControlChoices.h"

#include "data/text/GlobalString.h"
#include "framework/Layout.h"
#include "framework/settings/WyStandardUserDefaults.h"

namespace dusk {

struct ControlChoices::Words {
    const char* titleId;
    std::array<const char*, 2> choiceIds;
};

namespace {

constexpr const char* controllerKey = "controllerType";
constexpr const char* padPositionKey = "padPosType";

// Fractions of the panel.
constexpr float titleX = 0.23f;
constexpr std::array radioX{0.4f, 0.7f};
constexpr std::array choiceX{0.6f, 0.89f};

constexpr float labelWidth = 168.96f;
constexpr LabelStyle titleStyle{.color = colors::body, .box = {labelWidth, 80}, .align = TextHAlignment::left};
constexpr LabelStyle choiceStyle{.color = colors::body, .box = {labelWidth, 36}, .align = TextHAlignment::left};

constexpr float touchMargin = 10;

// The margin is added on all four sides, so a dot 20 wide takes touches over a width of 40.
Rect touchAreaOf(const Node& dot) {
    const Vec2 corner = dot.convertToWorldSpace({});
    return {corner.x - touchMargin, corner.y - touchMargin, dot.getWidth() + 2 * touchMargin,
            dot.getHeight() + 2 * touchMargin};
}

}  // namespace

ControlChoices* ControlChoices::create(const Node& panel, float controllerY, float padY) {
    const int kind = WyStandardUserDefaults::getBoolForKey(controllerKey) ? 1 : 0;
    // Any stored number but 0 selects the second button, so the index stays within the row.
    const int position = WyStandardUserDefaults::getIntegerForKey(padPositionKey, 0) != 0 ? 1 : 0;

    auto* node = makeAutoreleased<ControlChoices>();
    node->controllerDots_ = node->addRow({"g_controller", {"g_type1", "g_type2"}}, panel, controllerY, kind);
    // The text ids do not give the stored value: "g_pad_position3" names the second button, which
    // is stored as 1.
    node->padDots_ = node->addRow({"g_pad_position", {"g_pad_position1", "g_pad_position3"}}, panel, padY, position);
    return node;
}

ControlChoices::Dots ControlChoices::addRow(const Words& words, const Node& panel, float y, int choice) {
    addLabel(this, localized(words.titleId), panel.pointAt(titleX, y), titleStyle);
    Dots dots;
    for (int i = 0; i < std::ssize(dots); ++i) {
        addLabel(this, localized(words.choiceIds[i]), panel.pointAt(choiceX[i], y), choiceStyle);
        Node* frame = addOpacitySprite(this, "radio_button_frame.png", panel.pointAt(radioX[i], y));
        dots[i] = addSprite(frame, "radio_button.png", frame->getCenter());
        // Both dots are made and only the chosen one shows, so a change of choice needs no new
        // sprites.
        dots[i]->setVisible(i == choice);
    }
    return dots;
}

std::optional<int> ControlChoices::choose(const Dots& dots, Vec2 location) {
    for (int i = 0; i < std::ssize(dots); ++i) {
        // A hidden dot still has its place and size, so the button that is not chosen can be hit
        // too.
        if (!touchAreaOf(*dots[i]).contains(location)) continue;
        // Pressing the chosen button again leaves the dots as they are, but still counts as a hit
        // and plays the sound.
        for (const auto& dot : dots) dot->setVisible(dot == dots[i]);
        playSound("ui_push_button");
        return i;
    }
    return std::nullopt;
}

bool ControlChoices::checkControllerType(Vec2 location) {
    const std::optional<int> choice = choose(controllerDots_, location);
    // Index 0 is stored as false and 1 as true; a miss stores nothing.
    if (choice) WyStandardUserDefaults::setBoolForKey(controllerKey, *choice == 1);
    return choice.has_value();
}

bool ControlChoices::checkPadPositionType(Vec2 location) {
    const std::optional<int> choice = choose(padDots_, location);
    if (choice) WyStandardUserDefaults::setIntegerForKey(padPositionKey, *choice);
    return choice.has_value();
}

}  // namespace dusk
