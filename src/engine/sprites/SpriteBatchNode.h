#pragma once

#include <string>

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace dusk {

/// Gathers sprites of one texture at one place in the drawing order, where the renderer makes one draw call of them.
/// It has no capacity to exceed, and a child of another texture merely costs a call of its own.
class SpriteBatchNode : public Node {
public:
    /// A missing texture is reported; the node works all the same.
    static SpriteBatchNode* create(const std::string& textureFile) {
        return makeAutoreleased<SpriteBatchNode>(TextureCache::getInstance().addImage(textureFile));
    }
    explicit SpriteBatchNode(Texture* texture) : texture_(texture) {}

    Texture* getTexture() const { return texture_.get(); }

private:
    RefPtr<Texture> texture_;
};

}  // namespace dusk
