/*
 * Turns a frame, a frame name or a picture file into one textured quad per draw. Each way of
 * choosing a picture ends in setSpriteFrame(SpriteFrame*), which holds the frame and sizes the
 * node to it; draw() takes the box and texture coordinates from that frame.
 */
#include "engine/sprites/Sprite.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace dusk {

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setPictureFile(file);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() = default;

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Setting the same frame again changes nothing, so a content size set by hand survives;
    // another frame overwrites it.
    if (frame == frame_.get()) return;
    frame_ = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size{});
}

void Sprite::setSpriteFrame(const std::string& name) {
    // The temporary RefPtr lasts until the call returns, when frame_ holds its own reference; a
    // placeholder, which the cache does not keep, depends on that.
    setSpriteFrame(SpriteFrameCache::getInstance().requireFrame(name).get());
}

void Sprite::setPictureFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    setSpriteFrame((texture ? SpriteFrame::covering(*texture) : SpriteFrame::placeholder(file)).get());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return frame_.get();
}

const std::string& Sprite::getFrameName() const {
    static const std::string none;
    return frame_ ? frame_->getName() : none;
}

Texture* Sprite::getTexture() const {
    return frame_ ? frame_->getTexture() : nullptr;
}

void Sprite::setShaderProgram(ShaderProgram* program) {
    program_ = program;
}

ShaderProgram* Sprite::getShaderProgram() const {
    return program_.get();
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    if (!frame_ || opacity == 0) return;

    Rect box = frame_->getTrimmedBox();
    TexRect part = frame_->getTexRect();
    // The box is mirrored within the untrimmed width: in a picture 100 wide, a box from 10 to 40
    // moves to 100 - 40 = 60 and ends at 90.
    if (flippedX_) {
        box.origin.x = frame_->getOriginalSize().width - box.maxX();
        std::swap(part.left, part.right);
    }
    if (flippedY_) {
        box.origin.y = frame_->getOriginalSize().height - box.maxY();
        std::swap(part.top, part.bottom);
    }

    Texture* texture = frame_->getTexture();
    // Opaque texels at full opacity cover the target under normal blending anyway, so replacing
    // gives the same result. A custom program rules this out, since it may output another alpha.
    const bool hidesWhatIsBehind =
        texture->isOpaque() && opacity == opaque && blend_ == BlendFunc::normal() && !program_;
    renderer.drawQuad({texture, hidesWhatIsBehind ? BlendFunc::replace() : blend_, program_.get()},
                      makeQuad(box, part, premultiplied(getDisplayedColor(), opacity), toWorld));
}

}  // namespace dusk
