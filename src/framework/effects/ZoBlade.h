#pragma once

#include <span>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"
#include "framework/effects/BladePath.h"
#include "framework/effects/BladeStyle.h"

namespace dusk {

class Texture;

/// The ribbon that follows a moving effect, tapering from its head to its tail. Its effect feeds it the movement.
/// Once dimmed it thins and shortens until it is gone. Without a texture, or with fewer than 3 points, it shows
/// nothing.
class ZoBlade : public Node {
public:
    static constexpr int maxPointLimit = 10'000;

    /// Null, with an error logged, when the point limit is not from 1 to `maxPointLimit`.
    static ZoBlade* create(const PlistDict& dictionary);
    ZoBlade();
    ~ZoBlade() override;
    bool initWithDictionary(const PlistDict& dictionary);
    ZoBlade* clone() const;

    /// `delta` is how far the stage has moved this frame, as the effect sees it.
    void insertPos(Vec2 delta);
    /// Fades a dimming trail by one frame.
    void update(float dt) override;
    void dim(bool dimming) { dimming_ = dimming; }
    /// Alive again, with no points and at full width and colour.
    void restart();
    /// Finishes the trail at once.
    void clear();
    /// Removes up to `count` points from the tail.
    void pop(int count);

    bool isAlive() const { return alive_; }
    std::span<const Vec2> getPoints() const { return path_.points(); }
    /// The triangle strip: four vertices at the head, and two for every other point.
    std::span<const Vertex> getVertices() const { return vertices_; }

    Texture* getTexture() const;
    void setTexture(Texture* texture, const TexRect& part = {});
    BlendFunc getBlendFunc() const { return style_.blend; }
    void setBlendFunc(BlendFunc blend);
    bool isOpacityModifyRGB() const { return opacityModifyRGB_; }
    void setOpacityModifyRGB(bool modifies) { opacityModifyRGB_ = modifies; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void setStyle(const BladeStyle& style);
    void updateBlendFunc();
    /// Thins the trail by a frame. True once it should shorten as well.
    bool thin();
    bool isTooThinToSee() const;

    // The strip is built from the head's cap, a pair of vertices for each point of the body, and the tail.
    void populateVertices();
    void fFirstMod(Vec2 head, Vec2 next);
    void f1(Vec2 previous, Vec2 point, int index);
    void fLastMod(Vec2 lastBody, Vec2 tail);
    void addPair(Vec2 center, Vec2 direction, float width, float u, Color4 color);
    void Color4Set(Color4& vertexColor, Color4 color) const;

    BladeStyle style_;
    BladeLook look_;  ///< the style's, as far as fading has left it
    BladePath path_;
    std::vector<Vertex> vertices_;
    RefPtr<Texture> texture_;
    TexRect part_;
    bool opacityModifyRGB_ = false;
    bool dimming_ = false;
    bool alive_ = true;
};

}  // namespace dusk
