/*
 * Draws small scenes on a canvas and reads back pixels, lit areas and renderer statistics. A sheet
 * made in memory supplies sprites of plain colours, so each expected pixel follows from positions
 * and blending. The tests cover draw order and batching, clipping, render textures, custom GL
 * commands and shaders, then the lifetime of textures and broken assets. Coordinates have their
 * origin at the bottom left, and sprites are placed by their centre: a 20-pixel sprite at x = 20
 * covers 10 to 30.
 */
#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GlContext.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/Canvas.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

constexpr Color4 black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

// Allows each colour channel to be off by 2, as blending rounds; alpha is not compared.
MATCHER_P(IsAbout, color, "") {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

// Lets a test issue renderer calls at a chosen place in the draw order. It ignores the node's
// transform, so the function works in canvas coordinates.
struct Painter : Node {
    explicit Painter(std::function<void(Renderer&)> paint) : paint(std::move(paint)) {}
    void draw(Renderer& renderer, const Affine&) override { paint(renderer); }
    std::function<void(Renderer&)> paint;
};

PlistDict frame(const char* rect, const char* offset, const char* sourceSize) {
    return dict({{"frame", rect}, {"offset", offset}, {"sourceSize", sourceSize}});
}

/// The sheet is a row of 20-pixel squares: red, green, half-transparent blue, and a red one with a green core.
class Drawing : public testing::Test {
protected:
    explicit Drawing(float pixelDensity = 1) : canvas({200, 100}, pixelDensity) {
        Image sheet({80, 20});
        for (int row = 0; row < 20; ++row) {
            for (int x = 0; x < 80; ++x) {
                const bool core = x >= 65 && x < 75 && row >= 5 && row < 15;
                // The integer division picks the colour of the square. The core leaves a rim of 5
                // pixels on each side of the last one.
                sheet.at(x, row) = core ? green : std::array{red, green, Color4{0, 0, 255, 128}, red}[x / 20];
            }
        }
        Canvas::addPicture("sheet.png", sheet);
        // The trimmed frame straddles the first two squares, so its left half is red and its right
        // half green, which makes mirroring visible.
        const PlistDict frames = dict({{"red", frame("{{0,0},{20,20}}", "{0,0}", "{20,20}")},
                                       {"green", frame("{{20,0},{20,20}}", "{0,0}", "{20,20}")},
                                       {"glass", frame("{{40,0},{20,20}}", "{0,0}", "{20,20}")},
                                       {"panel", frame("{{60,0},{20,20}}", "{0,0}", "{20,20}")},
                                       {"trimmed", frame("{{10,0},{20,10}}", "{15,-10}", "{60,40}")}});
        Canvas::addPlist("sheet.plist",
                         dict({{"frames", frames}, {"metadata", dict({{"textureFileName", "sheet.png"}})}}));
        cache.addSheet("sheet.plist");
    }

    Sprite* add(const char* name, Vec2 position, int z = 0) {
        return canvas.add(Sprite::createWithSpriteFrameName(name), position, z);
    }
    void paint(std::function<void(Renderer&)> how) { canvas.add(makeAutoreleased<Painter>(std::move(how)), {}); }
    static const RenderStats& stats() { return Renderer::instance().stats(); }

    Canvas canvas;
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
};

// Two device pixels to each canvas unit, so a clip or texture size that is not scaled gives wrong
// pixels.
class DrawingAtDoubleDensity : public Drawing {
protected:
    DrawingAtDoubleDensity() : Drawing(2) {}
};

TEST_F(Drawing, KeepsTheOrderAndBatchesRunsOfOneMaterial) {
    // Added first but with the higher z, so it is drawn over the red one where they overlap, from
    // x = 20 to 30. Both come from one sheet with the same blending and fit one draw call.
    add("green", {30, 20}, 1);
    add("red", {20, 20});
    canvas.shoot();
    EXPECT_EQ(canvas.pixel({15, 20}), red);
    EXPECT_EQ(canvas.pixel({25, 20}), green);
    EXPECT_EQ(stats().drawCalls, 1u);

    // Same z as the red sprite but added later, so the rectangle lands between red and green. It
    // uses another material, which splits the single batch into three.
    paint([](Renderer& renderer) { renderer.fillRect({12, 0, 16, 100}, {}, blue); });
    canvas.shoot();
    EXPECT_EQ(canvas.pixel({15, 20}), blue);
    EXPECT_EQ(canvas.pixel({25, 20}), green);
    EXPECT_EQ(stats().drawCalls, 3u);
}

TEST_F(Drawing, JoinsRunsOfOneMaterialOnlyPastWhatTheyDoNotTouch) {
    constexpr BlendFunc light = BlendFunc::additive();
    add("red", {20, 20});
    add("green", {20, 20})->setBlendFunc(light);
    // Touches nothing of the additive green at x = 20, so it may move forward and join the first
    // red. Both additive sprites then share the second call.
    add("red", {80, 20});
    add("green", {80, 20})->setBlendFunc(light);
    canvas.shoot();
    EXPECT_EQ(stats().drawCalls, 2u);
    EXPECT_EQ(canvas.pixel({80, 20}), (Color4{255, 255, 0, 255}));

    // Covers 75 to 95 and so overlaps the additive green, which ends at 90. Moving it forward
    // would turn the pixel at 80 yellow, so it needs a third call.
    add("red", {85, 20});
    canvas.shoot();
    EXPECT_EQ(stats().drawCalls, 3u);
    EXPECT_EQ(canvas.pixel({80, 20}), red);
}

TEST_F(Drawing, BlendsPremultipliedPicturesWithTintAndOpacity) {
    // Red backgrounds for the four blends that follow; the fifth gets its own further down.
    for (const float x : {20.f, 50.f, 80.f, 110.f}) add("red", {x, 20});
    add("glass", {20, 20});
    add("green", {50, 20})->setOpacity(64);
    add("green", {80, 20})->setBlendFunc(BlendFunc::additive());
    add("green", {110, 20})->setColor({255, 100, 255});
    Canvas::addPicture("solid.png", Image({20, 20}, green));
    add("red", {140, 20});
    // The picture has no transparent pixel, but its opacity still demands blending. Drawing it as
    // opaque would give pure green where an even mix is expected.
    canvas.add(Sprite::create("solid.png"), {140, 20})->setOpacity(128);

    canvas.shoot();
    canvas.shoot();  // By now the solid picture is known to be opaque.
    // Half-transparent blue over red: 255 * (1 - 128/255) = 127 of red remains and 128 of blue is
    // added. At opacity 64 the same sum gives 191 and 64.
    EXPECT_THAT(canvas.pixel({20, 20}), IsAbout(Color4{127, 0, 128}));
    EXPECT_THAT(canvas.pixel({50, 20}), IsAbout(Color4{191, 64, 0}));
    EXPECT_THAT(canvas.pixel({80, 20}), IsAbout(Color4{255, 255, 0}));
    // The tint multiplies each channel, and pure green has nothing but green to scale, so 100 is
    // left of it.
    EXPECT_THAT(canvas.pixel({110, 20}), IsAbout(Color4{0, 100, 0}));
    EXPECT_THAT(canvas.pixel({140, 20}), IsAbout(Color4{127, 128, 0}));
}

TEST_F(Drawing, PlacesATrimmedFrameWithinItsUntrimmedSizeAndMirrorsIt) {
    Sprite* sprite = add("trimmed", {100, 50});
    EXPECT_EQ(sprite->getContentSize(), Size(60, 40));
    canvas.shoot();
    // The full 60 by 40 frame is centred on (100, 50). The offset (15, -10) puts the centre of the
    // visible part at (115, 40), so its corner is at (105, 35).
    EXPECT_EQ(canvas.litArea(), Rect(105, 35, 20, 10));
    EXPECT_EQ(canvas.pixel({107, 40}), red);

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    canvas.shoot();
    // Mirroring also negates the offset: the centre becomes (85, 60) and the corner (75, 55). The
    // colours swap sides.
    EXPECT_EQ(canvas.litArea(), Rect(75, 55, 20, 10));
    EXPECT_EQ(canvas.pixel({77, 60}), green);
}

TEST_F(Drawing, NineSliceStretchesOnlyItsMiddle) {
    auto* panel = canvas.add(Scale9Sprite::createWithSpriteFrameName("panel", {4, 4, 12, 12}), {100, 50});
    panel->setContentSize({32, 80});
    canvas.shoot();
    EXPECT_EQ(canvas.litArea(), Rect(84, 10, 32, 80));
    // The rim is 4 pixels of cap and 1 of middle, which is stretched twice across and six times up.
    EXPECT_EQ(canvas.pixel({88, 50}), red);
    // Across, the core begins at 84 + 4 + 2 = 90; upwards, at 10 + 4 + 6 = 20. The four sample
    // points lie on either side of these borders.
    EXPECT_EQ(canvas.pixel({91, 50}), green);
    EXPECT_EQ(canvas.pixel({100, 16}), red);
    EXPECT_EQ(canvas.pixel({100, 24}), green);

    // Narrower than the two caps of 4 pixels together. They have to shrink, so that the panel does
    // not spill over its size.
    panel->setContentSize({4, 80});
    canvas.shoot();
    EXPECT_EQ(canvas.litArea(), Rect(98, 10, 4, 80));
}

TEST_F(DrawingAtDoubleDensity, ClipsNestAndEnd) {
    paint([](Renderer& renderer) {
        // Shifted by its transform, this clip covers 10 to 60 both ways. The nested one is cut to
        // what they share: 40 to 60 across and 10 to 30 up.
        renderer.pushClip({0, 0, 50, 50}, Affine::translation({10, 10}));
        renderer.pushClip({40, 0, 100, 30}, {});
        renderer.fillRect({0, 0, 200, 100}, {}, red);
        renderer.popClip();
        // After the inner clip is popped the outer one is in force again, so this shows from y =
        // 50 up to 60.
        renderer.fillRect({0, 50, 200, 50}, {}, green);
        renderer.popClip();
        renderer.fillRect({190, 90, 10, 10}, {}, blue);
    });
    canvas.shoot();
    EXPECT_EQ(canvas.pixel({40, 10}), red);
    EXPECT_EQ(canvas.pixel({59, 29}), red);
    EXPECT_EQ(canvas.pixel({10, 59}), green);
    EXPECT_EQ(canvas.pixel({195, 95}), blue);
    // Each point lies just outside an edge of a clip; 60 and 30 themselves are already outside, as
    // the far edges are exclusive.
    for (const Vec2 outside : {Vec2{39, 10}, {60, 20}, {50, 30}, {50, 9}, {30, 60}})
        EXPECT_EQ(canvas.pixel(outside), black);
}

TEST_F(DrawingAtDoubleDensity, AMaskCutsAWindowSizedRenderTextureThatCoversOnlyWhatIsPainted) {
    // Neither sprite is in the scene, so these references keep them alive across the frames that
    // follow.
    const RefPtr<Sprite> gauge = Sprite::createWithSpriteFrameName("panel");
    const RefPtr<Sprite> mask = Sprite::createWithSpriteFrameName("red");
    gauge->setPosition(50, 30);
    mask->setPosition(60, 40);
    // Erasing removes what the texture holds under the mask, here from (50, 30) to (60, 40), and
    // lets the blue background show through.
    mask->setBlendFunc(BlendFunc::erase());
    paint([](Renderer& renderer) { renderer.fillRect({0, 0, 200, 100}, {}, blue); });
    auto* texture = canvas.add(RenderTexture::create({200, 100}), {100, 50});
    const auto redraw = [&] {
        texture->redraw([&](Renderer& renderer) {
            gauge->visit(renderer, {});
            mask->visit(renderer, {});
        });
    };
    // Takes the first place in the store that the two share.
    canvas.add(RenderTexture::create({200, 100}), {100, 50})->redraw([](Renderer& renderer) {
        renderer.fillRect({0, 90, 10, 10}, {}, red);
    });

    redraw();
    // Passes a frame that is not rasterised. The painting asked for before it must still be there
    // at the next shot.
    canvas.play(1);
    canvas.shoot();
    EXPECT_EQ(canvas.pixel({47, 27}), green);
    EXPECT_EQ(canvas.pixel({53, 27}), green);
    EXPECT_EQ(canvas.pixel({53, 33}), blue);
    // The gauge's own square: the mask reaches beyond it, but erasing paints nothing and must not
    // enlarge the area.
    EXPECT_EQ(texture->getPaintedArea(), Rect(40, 20, 20, 20));

    gauge->setPosition(150, 70);
    canvas.shoot();
    // The texture keeps its picture until redraw is called, so moving a sprite that was painted
    // into it causes no new pass.
    EXPECT_EQ(stats().texturePasses, 0u);
    gauge->setScale(0.8f);
    redraw();
    canvas.shoot();
    // The redraw starts from an empty texture, so nothing of the gauge remains at its old place.
    EXPECT_EQ(canvas.pixel({47, 27}), blue);
    EXPECT_EQ(canvas.pixel({150, 70}), green);
    // At scale 0.8 the core ends at y = 74 and the rim at 78.
    EXPECT_EQ(canvas.pixel({150, 76}), red);
    // The other texture shares the store and must not be harmed by clearing or redrawing this one.
    EXPECT_EQ(canvas.pixel({0, 90}), red);
}

TEST_F(Drawing, CustomCommandsRunInOrderAndMayLeaveAnyState) {
    add("red", {20, 20});
    paint([](Renderer& renderer) {
        // Changes the clear colour, program, bound buffer and vertex attribute without putting
        // them back. The renderer has to set up its own state again, or the green sprite after it
        // would not appear. The clear covers the red sprite drawn before, which proves the order.
        renderer.addCustomCommand([] {
            glClearColor(0, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glUseProgram(0);
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glDisableVertexAttribArray(0);
        });
    });
    add("green", {50, 20});
    canvas.shoot();
    EXPECT_EQ(canvas.pixel({20, 20}), blue);
    EXPECT_EQ(canvas.pixel({50, 20}), green);
}

TEST_F(Drawing, UsesASpritesOwnProgramOrFallsBackWhenItIsBroken) {
    Canvas::addFile("a.vsh",
                    "uniform mat4 projection; attribute vec4 position;"
                    "void main() { gl_Position = projection * position; }");
    Canvas::addFile("blue.fsh", "void main() { gl_FragColor = vec4(0., 0., 1., 1.); }");
    Canvas::addFile("broken.fsh", "void main() {");
    add("red", {20, 20})->setShaderProgram(ShaderProgram::fromFiles("a.vsh", "blue.fsh"));
    add("red", {50, 20})->setShaderProgram(ShaderProgram::fromFiles("a.vsh", "broken.fsh"));

    const LogCapture log;
    // The capture begins after both programs were requested, so the error it sees comes from
    // drawing. The second shot must not compile and log again.
    canvas.shoot();
    canvas.shoot();
    EXPECT_EQ(canvas.pixel({20, 20}), blue);
    // The sprite with the broken shader is drawn with the usual program and keeps its own colour.
    EXPECT_EQ(canvas.pixel({50, 20}), red);
    EXPECT_EQ(log.count("does not compile"), 1);
}

TEST_F(Drawing, MoreQuadsThanIndicesReachGoOnInASecondCall) {
    paint([](Renderer& renderer) {
        // Fills one batch to the limit; the green quad is the first that no longer fits, and it
        // must be neither dropped nor drawn with wrong indices.
        for (size_t i = 0; i < DrawList::maxQuadsPerBatch; ++i) renderer.fillRect({0, 0, 1, 1}, {}, red);
        renderer.fillRect({10, 10, 1, 1}, {}, green);
    });
    canvas.shoot();
    EXPECT_EQ(stats().drawCalls, 2u);
    EXPECT_EQ(canvas.pixel({10, 10}), green);
}

TEST_F(Drawing, CountsAFrameWithoutAGlContextWhenNotRasterising) {
    add("red", {20, 20});
    canvas.play(1);
    // Quads are counted as they are collected, so statistics are available even though no GL
    // context was created.
    EXPECT_EQ(stats().quads, 1u);
    EXPECT_FALSE(GlContext::exists());
}

TEST_F(Drawing, AFrameInUseOutlivesTheCachesAndThenFreesItsTexture) {
    TextureCache& textures = TextureCache::getInstance();
    Sprite* sprite = add("green", {20, 20});
    // The cache forgets the sheet, but the sprite still holds its frame and, through it, the
    // texture. Removing unused textures must therefore leave it.
    cache.removeSheet("sheet.plist");
    textures.removeUnusedTextures();
    EXPECT_EQ(cache.findFrame("green"), nullptr);
    EXPECT_EQ(textures.byteSize(), 80u * 20 * 4);
    canvas.shoot();
    EXPECT_EQ(canvas.pixel({20, 20}), green);

    sprite->removeFromParent();
    // Lets a frame pass after the removal, so that the sprite is really released before unused
    // textures are looked for.
    canvas.play(1);
    textures.removeUnusedTextures();
    EXPECT_EQ(textures.size(), 0u);

    const ScopedPixelFormat format(PixelFormat::rgba4444);
    ASSERT_TRUE(cache.addSheet("sheet.plist"));
    // Two bytes per pixel instead of four. Full green survives the reduction to 4 bits a channel
    // exactly, so the pixel can be compared without tolerance.
    EXPECT_EQ(textures.byteSize(), 80u * 20 * 2);
    add("green", {20, 20});
    canvas.shoot();
    EXPECT_EQ(canvas.pixel({20, 20}), green);
}

TEST_F(Drawing, BrokenAndMissingAssetsAreLoggedAndShowNothing) {
    Canvas::addFile("text.png", "this is no picture, however it is named");
    Canvas::addFile("cut.png", files::readAsset("sheet.png")->substr(0, 50));
    Canvas::addFile("torn.plist", "<plist><dict><key>frames");
    // The first frame reaches from 70 to 90 on a sheet 80 pixels wide, and the second rectangle
    // cannot be parsed. The list names no texture, so the picture is passed to addSheet.
    Canvas::addPlist(
        "astray.plist",
        dict({{"frames", dict({{"beyond", frame("{{70,0},{20,20}}", "", "")}, {"garbled", frame("{{1,x", "", "")}})}}));
    const LogCapture log;
    for (const char* file : {"text.png", "cut.png", "absent.png"}) canvas.add(Sprite::create(file), {50, 50});
    EXPECT_FALSE(cache.addSheet("torn.plist"));
    cache.addSheet("astray.plist", "sheet.png");
    // A missing frame still yields a sprite that remembers the name, so callers need no null check
    // here.
    EXPECT_EQ(add("unheard", {50, 50})->getFrameName(), "unheard");

    canvas.shoot();
    EXPECT_TRUE(canvas.litArea().isEmpty());
    for (const char* name : {"text.png", "cut.png", "absent.png", "torn.plist", "beyond", "garbled", "unheard"}) {
        // Each name is logged once, however many steps stumble over it.
        EXPECT_EQ(log.count(name), 1) << name;
    }
}

}  // namespace
}  // namespace dusk
