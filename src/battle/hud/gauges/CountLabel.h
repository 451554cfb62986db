#pragma once

#include <utility>

#include "battle/hud/Shown.h"
#include "engine/text/BitmapLabel.h"

namespace dusk {

/// A small label that reads "value/maximum".
class CountLabel {
public:
    CountLabel(Node& parent, Vec2 position, int z);
    void show(int value, int maximum);

private:
    RefPtr<BitmapLabel> label_;
    Shown<std::pair<int, int>> shown_;
};

}  // namespace dusk
