/*
 * Turns a path of points into a textured triangle strip and fades it away. While the trail is
 * alive and not dimming, insertPos() feeds movement to the path, and a change there rebuilds the
 * vertices. Once dim(true) is set, update() takes over: it scales the working look down, pops
 * points from the tail and finally calls clear(). The style keeps the full widths and colours,
 * against which the fading look is measured and from which restart() restores it. The vertices are
 * derived data, so whatever changes the path or the look has to rebuild them before it shows.
 */
#include "framework/effects/ZoBlade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/files/Plist.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "framework/GameContext.h"

namespace dusk {
namespace {

constexpr size_t fewestPoints = 3;

// Shares of the full width.
constexpr float shortensBelow = 0.4f;
constexpr float vanishesBelow = 0.05f;

// Along the texture: the head's cap, then the body, then the tail.
constexpr float capEndU = 0.25f;
constexpr float bodyEndU = 0.5f;
constexpr float tailEndU = 0.75f;

/// Two points in one place count as lying along the x axis.
Vec2 directionFrom(Vec2 from, Vec2 to) {
    return from == to ? Vec2{1, 0} : (to - from).normalized();
}

/// The colour after `steps` of `stepCount` equal, whole steps from the head's colour to the tail's.
Color4 colorAt(const BladeLook& look, int steps, int stepCount) {
    const auto channel = [&](uint8_t from, uint8_t to) {
        // The division is between integers, so the step is cut to a whole number. From 255 to 0
        // over 10 points it is -25, and the last body point, 9 steps on, has 30; the tail's own
        // pair takes the finish colour directly.
        return static_cast<uint8_t>(from + (to - from) / stepCount * steps);
    };
    const Color4 from = look.startColor;
    const Color4 to = look.finishColor;
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ZoBlade* ZoBlade::create(const PlistDict& dictionary) {
    auto* blade = makeAutoreleased<ZoBlade>();
    return blade->initWithDictionary(dictionary) ? blade : nullptr;
}

ZoBlade::ZoBlade() = default;

ZoBlade::~ZoBlade() = default;

bool ZoBlade::initWithDictionary(const PlistDict& dictionary) {
    const BladeStyle style = BladeStyle::fromDictionary(dictionary);
    // Checked before setStyle(), which casts the limit to an unsigned size and reserves memory for
    // it; a negative limit would become a huge one.
    if (style.pointLimit < 1 || style.pointLimit > maxPointLimit) {
        logError("a trail cannot hold {} points", style.pointLimit);
        return false;
    }
    setStyle(style);
    const std::string& textureFile = dictionary["textureFileName"].asString();
    // A loaded frame of that name comes first: the trail then shares a draw call with the particles around it.
    if (const SpriteFrame* frame = SpriteFrameCache::getInstance().findFrame(textureFile)) {
        setTexture(frame->getTexture(), frame->getTexRect());
    } else if (!textureFile.empty()) {
        setTexture(TextureCache::getInstance().addImageIfPresent(textureFile));
    }
    return true;
}

ZoBlade* ZoBlade::clone() const {
    auto* copy = makeAutoreleased<ZoBlade>();
    // Comes first because it resets the look and the path, which the lines below then replace with
    // the current, perhaps half faded ones. The vertices come last, as they are built from all of
    // these.
    copy->setStyle(style_);
    copy->setTexture(texture_, part_);
    copy->look_ = look_;
    copy->path_ = path_;
    copy->dimming_ = dimming_;
    copy->populateVertices();
    return copy;
}

void ZoBlade::setStyle(const BladeStyle& style) {
    style_ = style;
    look_ = style.look;
    const auto pointLimit = static_cast<size_t>(style.pointLimit);
    path_ = BladePath(pointLimit);
    // A path of n points gives n + 1 pairs: two at the head, one for each of the n - 2 body points
    // and one at the tail. For 10 points that is 22 vertices.
    vertices_.reserve(2 * pointLimit + 2);
}

Texture* ZoBlade::getTexture() const {
    return texture_;
}

void ZoBlade::setTexture(Texture* texture, const TexRect& part) {
    texture_ = texture;
    part_ = part;
    updateBlendFunc();
}

void ZoBlade::setBlendFunc(BlendFunc blend) {
    style_.blend = blend;
    updateBlendFunc();
}

void ZoBlade::updateBlendFunc() {
    // With the normal blend Color4Set() multiplies the colour by its alpha, with other blends it
    // does not. Vertices that are already built keep their colours until the next
    // populateVertices(), and without a texture the flag stays as it was.
    if (texture_) opacityModifyRGB_ = style_.blend == BlendFunc::normal();
}

void ZoBlade::insertPos(Vec2 delta) {
    // A dimming trail takes no new points, so it can only shrink.
    if (alive_ && !dimming_ && path_.advance(delta, GameContext::get().gameTime())) populateVertices();
}

void ZoBlade::update(float /*dt*/) {
    if (!dimming_) return;
    if (getPoints().empty()) return clear();

    // Without a thin fade the trail shortens from the first dimmed frame, and thin() is not
    // called. With one, thin() runs every frame and the popping waits until it returns true. The
    // fade goes by frames, not by time.
    if (!style_.thinFade.isOn() || thin()) {
        pop(style_.popCount);
        // What is left can no longer be drawn, so the trail ends here and stops keeping its effect
        // active.
        if (getPoints().size() < fewestPoints) clear();
    } else if (isTooThinToSee()) {
        clear();
    } else {
        populateVertices();
    }
}

bool ZoBlade::thin() {
    const BladeStyle::ThinFade& rates = style_.thinFade;
    // The rates compound. At a rate of 0.9 a width is at 43% of the full one after 8 frames and at
    // 39% after 9, which is the first time it is under the 40% limit.
    look_.startWidth *= rates.startWidthRate;
    look_.endWidth *= rates.endWidthRate;
    look_.startColor.a = toInt<uint8_t>(look_.startColor.a * rates.startAlphaRate);
    look_.finishColor.a = toInt<uint8_t>(look_.finishColor.a * rates.endAlphaRate);

    // A width of 1 or more whose rate does not shrink it might never pass the limit below, and the
    // trail would never end. Such a trail shortens at once.
    const bool neverGetsThin =
        (rates.startWidthRate >= 1 && look_.startWidth >= 1) || (rates.endWidthRate >= 1 && look_.endWidth >= 1);
    return neverGetsThin || (look_.startWidth < shortensBelow * style_.look.startWidth &&
                             look_.endWidth < shortensBelow * style_.look.endWidth);
}

bool ZoBlade::isTooThinToSee() const {
    // The floor of 1 matters for narrow trails. With a full width of 2, a width of 0.9 counts as
    // gone although it is not yet below 0.4 * 2 = 0.8, so update() clears the trail without
    // shortening it first. Both ends must be gone.
    const auto isGone = [](float width, float fullWidth) { return width < std::max(1.f, vanishesBelow * fullWidth); };
    return isGone(look_.startWidth, style_.look.startWidth) && isGone(look_.endWidth, style_.look.endWidth);
}

void ZoBlade::restart() {
    clear();
    alive_ = true;
    look_ = style_.look;
}

void ZoBlade::clear() {
    path_.clear();
    vertices_.clear();
    dimming_ = false;
    alive_ = false;
}

void ZoBlade::pop(int count) {
    path_.pop(toInt<size_t>(count));
    populateVertices();
}

void ZoBlade::populateVertices() {
    vertices_.clear();
    const std::span<const Vec2> points = getPoints();
    if (points.size() < fewestPoints) return;
    // The index of the last point before the tail. With 5 points it is 3: the head makes two
    // pairs, points 1 to 3 make one each and the tail makes the sixth.
    const int lastBody = static_cast<int>(points.size()) - 2;

    fFirstMod(points[0], points[1]);
    for (int i = 1; i <= lastBody; ++i) f1(points[i - 1], points[i], i);
    fLastMod(points[lastBody], points.back());
}

void ZoBlade::fFirstMod(Vec2 head, Vec2 next) {
    const Vec2 backwards = directionFrom(head, next);
    const float width = look_.startWidth;
    // The cap reaches half a width ahead of the head, so the texture's rounded or pointed end is
    // not squeezed into the first segment.
    addPair(head - backwards * (width / 2), backwards, width, 0, look_.startColor);
    addPair(head, backwards, width, capEndU, colorAt(look_, 1, static_cast<int>(getPoints().size())));
}

void ZoBlade::f1(Vec2 previous, Vec2 point, int index) {
    const int count = static_cast<int>(getPoints().size());
    // At least 3 points are certain here, so neither divisor can be zero. With 5 points and widths
    // from 20 to 4, point 1 is 16 wide and point 3 is 8 wide, while u runs from 0.33 at point 1 to
    // exactly 0.5 at point 3, where the tail's share begins.
    const float width = look_.startWidth + index * (look_.endWidth - look_.startWidth) / (count - 1);
    const float u = capEndU + index * (bodyEndU - capEndU) / (count - 2);
    addPair(point, directionFrom(previous, point), width, u, colorAt(look_, index + 1, count));
}

void ZoBlade::fLastMod(Vec2 lastBody, Vec2 tail) {
    const Vec2 tailwards = directionFrom(lastBody, tail);
    // The end lies one end width beyond the last body point. The tail point itself gives only the
    // direction.
    addPair(lastBody + tailwards * look_.endWidth, tailwards, look_.endWidth, tailEndU, look_.finishColor);
}

void ZoBlade::addPair(Vec2 center, Vec2 direction, float width, float u, Color4 color) {
    const Vec2 side = direction.perpendicular() * (width / 2);
    // Maps u into the texture's part: from 0.5 to 0.75, a u of 0.25 lands at 0.5625.
    const float along = part_.left + u * (part_.right - part_.left);
    // The two sides alternate in the same order for every pair, as a triangle strip needs.
    Color4Set(vertices_.emplace_back(Vertex{center + side, {along, part_.top}}).color, color);
    Color4Set(vertices_.emplace_back(Vertex{center - side, {along, part_.bottom}}).color, color);
}

void ZoBlade::Color4Set(Color4& vertexColor, Color4 color) const {
    const int brightness = opacityModifyRGB_ ? color.a : opaque;
    // With the flag set, a channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100. Alpha itself
    // is stored unscaled.
    const auto scaled = [brightness](uint8_t channel) { return static_cast<uint8_t>(channel * brightness / 255); };
    vertexColor = {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

void ZoBlade::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_) return;
    if (style_.normalPreDraw) renderer.drawStrip({texture_, BlendFunc::normal()}, vertices_, toWorld);
    renderer.drawStrip({texture_, style_.blend}, vertices_, toWorld);
}

}  // namespace dusk
