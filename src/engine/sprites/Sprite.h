#pragma once

#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace dusk {

class ShaderProgram;
class SpriteFrame;
class Texture;

/// A node that shows one frame. Its anchor is its centre and its content size the frame's untrimmed size.
/// A missing frame or file is reported and gives an invisible placeholder, so the factories never answer null.
class Sprite : public Node {
public:
    /// Shows nothing until it is given a frame.
    static Sprite* create();
    /// The whole of a picture file.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    Sprite();
    ~Sprite() override;

    /// Null shows nothing.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    void setPictureFile(const std::string& file);
    SpriteFrame* getSpriteFrame() const;
    /// The name of the frame or file that is shown; empty when there is none.
    const std::string& getFrameName() const;
    Texture* getTexture() const;

    /// Flipping mirrors the picture, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    /// Null is the standard program.
    void setShaderProgram(ShaderProgram* program);
    ShaderProgram* getShaderProgram() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    RefPtr<ShaderProgram> program_;
    BlendFunc blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace dusk
