#pragma once

#include "engine/scene/Layer.h"

namespace dusk {

/// A layer filled with one colour. The colour's alpha becomes the node's opacity.
class ColorLayer : public Layer {
public:
    /// Window-sized.
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, Size size);
    explicit ColorLayer(Color4 color);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace dusk
