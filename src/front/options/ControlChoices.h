#pragma once

#include <array>
#include <optional>

#include "engine/sprites/Sprite.h"
#include "framework/widgets/OpacityNode.h"

namespace dusk {

/// Two rows of radio buttons, for the kind of pad and for its position. A choice is stored for the slot at once.
/// The node takes no touches itself: its owner passes on those that should count.
class ControlChoices : public OpacityNode {
public:
    /// The heights of the rows are fractions of `panel`, at whose origin the node belongs.
    static ControlChoices* create(const Node& panel, float controllerY, float padY);

    /// Each takes a window point, and answers whether it hit one of its row's two buttons.
    bool checkControllerType(Vec2 location);
    bool checkPadPositionType(Vec2 location);

private:
    /// The dots of a row, of which the chosen one shows.
    using Dots = std::array<RefPtr<Sprite>, 2>;
    struct Words;

    Dots addRow(const Words& words, const Node& panel, float y, int choice);
    static std::optional<int> choose(const Dots& dots, Vec2 location);

    Dots controllerDots_;
    Dots padDots_;
};

}  // namespace dusk
