/*
 * Writes both numbers as one text, such as 35/120, and sets it again only when one of them
 * changes.
 */
#include "battle/hud/gauges/CountLabel.h"

#include <fmt/core.h>

#include "framework/Layout.h"

namespace dusk {

CountLabel::CountLabel(Node& parent, Vec2 position, int z)
    : label_(place(&parent, BitmapLabel::create("c.fnt", " "), position, z)) {}

void CountLabel::show(int value, int maximum) {
    if (shown_.changesTo({value, maximum})) label_->setString(fmt::format("{}/{}", value, maximum));
}

}  // namespace dusk
