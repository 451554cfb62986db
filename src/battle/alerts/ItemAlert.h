#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class OpacitySprite;
class OutLineLabel;
struct PickData;

/// The notice of one pick-up: an icon and a line that rise, stay for a while and sink away. It is used again and again.
class ItemAlert : public Node {
public:
    static ItemAlert* create();
    bool init() override;

    bool isFree() const;
    /// Each `step` stands a little higher than the one before.
    void show(const PickData& pick, int step);

private:
    void fill(const PickData& pick);

    RefPtr<OutLineLabel> label_;
    RefPtr<OpacitySprite> icon_;
    RefPtr<OpacitySprite> overlay_;
};

}  // namespace dusk
