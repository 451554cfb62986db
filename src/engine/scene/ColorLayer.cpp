/*
 * Keeps its colour as the node's own colour and opacity, and fills its content rectangle with the
 * displayed values when it is drawn.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace dusk {

ColorLayer* ColorLayer::create(Color4 color) {
    return makeAutoreleased<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    auto* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color4 color) {
    // The qualified calls run Node's setters directly; overrides in derived classes could not be
    // reached from a constructor anyway.
    Node::setColor({color.r, color.g, color.b});
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const Color3 color = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();
    // At opacity 0 nothing is handed to the renderer.
    if (opacity > 0) renderer.fillRect({Vec2{}, getContentSize()}, toWorld, {color.r, color.g, color.b, opacity});
}

}  // namespace dusk
