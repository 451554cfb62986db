/*
 * Times frames of sprites, full-window layers, masks and labels, and sets the engine's sprite
 * drawing against bare GL calls for the same quads. Most cases fill a Canvas and hand a frame
 * function to measure, which warms up, loops and reports allocations and draw calls. The
 * comparison of engine and bare GL has a loop of its own, because it must time two halves of each
 * iteration separately.
 */
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/text/SystemFont.h"
#include "framework/widgets/RenderMask.h"
#include "support/Canvas.h"

namespace dusk {
namespace {

constexpr Size window{1200, 640};
// At four corners a sprite this makes 8000 vertices, which the 16-bit indices of the bare GL draw
// can still address.
constexpr int swarmSize = 2000;
constexpr int spriteSide = 32;
constexpr int sheetFrames = 4;

/// Times `frame` up to the moment when its pixels are there, and reports what a steady frame costs.
template <class Frame>
void measure(benchmark::State& state, Canvas& canvas, bool rasterising, Frame frame) {
    // The shot and the extra frame below keep first-time work, such as loading textures, out of
    // the readings.
    canvas.shoot();
    Renderer::instance().setRasterising(rasterising);
    frame();
    const size_t allocationsBefore = allocationCount();
    size_t allocationsAfter = allocationsBefore;
    for (auto _ : state) {
        frame();
        if (rasterising) glFinish();
        // Read inside the loop, so that whatever the benchmark library allocates once the loop
        // ends is left out. The counter is a total over all iterations, for this thread only.
        allocationsAfter = allocationCount();
    }
    state.counters["allocations"] = static_cast<double>(allocationsAfter - allocationsBefore);
    // These are the draw calls that Renderer last counted; calls made straight to GL are not among
    // them.
    state.counters["drawCalls"] = static_cast<double>(Renderer::instance().stats().drawCalls);
}

void runFrame() {
    Director::getInstance().runFrame(1.f / 60);
}

/// A sheet of `sheetFrames` dots of `spriteSide` pixels in a row, each in a colour of its own.
void addDotSheet() {
    const Image dot = Canvas::softDot(spriteSide);
    Image sheet({spriteSide * sheetFrames, spriteSide});
    PlistDict frames;
    for (int i = 0; i < sheetFrames; ++i) {
        // With four frames the largest step is 60 * 3 = 180, so both casts stay within a byte:
        // frame 0 is (255, 255, 0) and frame 3 is (75, 255, 180).
        const Color4 tint{static_cast<std::uint8_t>(255 - 60 * i), 255, static_cast<std::uint8_t>(60 * i), 255};
        for (int row = 0; row < spriteSide; ++row) {
            for (int x = 0; x < spriteSide; ++x) {
                const Color4 pixel = dot.at(x, row);
                sheet.at(i * spriteSide + x, row) = {static_cast<std::uint8_t>(pixel.r * tint.r / 255),
                                                     static_cast<std::uint8_t>(pixel.g * tint.g / 255),
                                                     static_cast<std::uint8_t>(pixel.b * tint.b / 255), pixel.a};
            }
        }
        // Doubled braces print as single ones, so frame 2 gives {{64,0},{32,32}}: origin first,
        // then size.
        const std::string rect = fmt::format("{{{{{},0}},{{{},{}}}}}", i * spriteSide, spriteSide, spriteSide);
        const std::string size = fmt::format("{{{},{}}}", spriteSide, spriteSide);
        frames.set(fmt::format("dot{}.png", i), dict({{"frame", rect}, {"offset", "{0,0}"}, {"sourceSize", size}}));
    }
    Canvas::addPicture("dots.png", sheet);
    Canvas::addPlist("dots.plist", dict({{"frames", frames}, {"metadata", dict({{"textureFileName", "dots.png"}})}}));
    // The plist names dots.png as its texture, so the picture and the plist are both added before
    // the sheet is loaded.
    SpriteFrameCache::getInstance().addSheet("dots.plist");
}

struct Swarm {
    Swarm() {
        // A fixed seed puts the sprites in the same places for each case that uses the swarm.
        random::seed(1);
        addDotSheet();
        for (int i = 0; i < swarmSize; ++i) {
            canvas.add(Sprite::createWithSpriteFrameName(fmt::format("dot{}.png", i % sheetFrames)),
                       {random::unit() * window.width, random::unit() * window.height});
        }
    }

    void move() {
        // The step alternates between (-1, -1) and (1, 1), so every sprite moves in each frame and
        // yet the swarm never drifts away.
        step = -step;
        for (const auto& sprite : canvas.scene().getChildren()) sprite->setPosition(sprite->getPosition() + step);
    }

    Canvas canvas{window};
    Vec2 step{1, 1};
};

void spritesVisitedAndSubmitted(benchmark::State& state) {
    Swarm swarm;
    measure(state, swarm.canvas, false, [&] {
        swarm.move();
        runFrame();
    });
}

void spritesFrame(benchmark::State& state) {
    Swarm swarm;
    measure(state, swarm.canvas, true, [&] {
        swarm.move();
        runFrame();
    });
}

/// The yardstick: the same quads, ready made, drawn with the program, texture and buffers that the last frame left
/// bound.
struct BareGlSwarm : Swarm {
    BareGlSwarm() {
        // The base constructor has already filled the scene, so the list receives the quads of the
        // whole swarm at its starting positions. Later moves do not change them.
        Renderer::instance().record(list, [&](Renderer& renderer) { canvas.scene().visit(renderer, {}); });
    }

    void draw() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, swarmSize * sizeof(Quad), list.quads().data(), GL_STREAM_DRAW);
        // Six indices make the two triangles of a quad, 12000 in all. The null pointer is an
        // offset of zero into the bound index buffer, so an engine frame must have been drawn
        // before the first call.
        glDrawElements(GL_TRIANGLES, swarmSize * 6, GL_UNSIGNED_SHORT, nullptr);
    }

    DrawList list;
};

void spritesByBareGl(benchmark::State& state) {
    BareGlSwarm swarm;
    measure(state, swarm.canvas, true, [&] { swarm.draw(); });
}

/// Both of the above in turns, so that a busy machine slows them alike: the counters are the mean milliseconds of
/// each, and how many times the engine's frame takes those of bare GL.
void spritesFrameAgainstBareGl(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BareGlSwarm swarm;
    // Leaves the GL state bound that draw() relies on; each engine half below renews it.
    swarm.canvas.shoot();
    Clock::duration engine{}, bare{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        swarm.move();
        runFrame();
        // Without this wait, engine work still queued would be charged to the bare GL half. The
        // engine's half also includes moving the sprites.
        glFinish();
        const Clock::time_point middle = Clock::now();
        swarm.draw();
        glFinish();
        engine += middle - start;
        bare += Clock::now() - middle;
    }
    const auto milliseconds = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["engineMs"] = milliseconds(engine);
    state.counters["bareGlMs"] = milliseconds(bare);
    state.counters["ratio"] = milliseconds(engine) / milliseconds(bare);
}

void emptyFrame(benchmark::State& state) {
    Canvas canvas(window);
    // With nothing in the scene this is the fixed cost of a frame, a floor for reading the other
    // rasterised cases.
    measure(state, canvas, true, runFrame);
}

void fullWindowLayer(benchmark::State& state, const char* file, Color4 fill) {
    Canvas canvas(window);
    Canvas::addPicture(file, Image({1200, 640}, fill));
    canvas.add(Sprite::create(file), window.center());
    measure(state, canvas, true, runFrame);
}

/// Five window-sized masks, each with a gauge whose mask sprite moves every frame.
void fiveMaskedGauges(benchmark::State& state) {
    Canvas canvas(window);
    Canvas::addPicture("gauge.png", Image({360, 24}, {200, 30, 30, 230}));
    std::vector<std::pair<RenderMask*, Sprite*>> gauges;
    for (int i = 0; i < 5; ++i) {
        Sprite* picture = Sprite::create("gauge.png");
        Sprite* eraser = Sprite::create("gauge.png");
        // Picture and eraser start at the same spot, with the gauges 32 apart from y = 586 down to
        // 458.
        for (Sprite* sprite : {picture, eraser}) sprite->setPosition({222, 586 - 32 * i});
        eraser->setBlendFunc(BlendFunc::erase());
        RenderMask* mask = canvas.add(RenderMask::create(window.width, window.height), window.center());
        mask->addSprite(picture);
        mask->addSpriteMask(eraser);
        gauges.emplace_back(mask, eraser);
    }

    int fill = 0;
    measure(state, canvas, true, [&] {
        for (const auto& [mask, eraser] : gauges) {
            // All five gauges share the counter: the first frame puts the erasers at x = 223 to
            // 227, the next at 228 to 232. The remainder keeps x between 222 and 581, however long
            // the run.
            eraser->setPositionX(static_cast<float>(222 + ++fill % 360));
            // The mask is redrawn after its eraser has moved and before the frame that shows it.
            mask->drawCurrent();
        }
        runFrame();
    });
}

void fiftyUnchangedLabels(benchmark::State& state) {
    Canvas canvas(window);
    for (int i = 0; i < 50; ++i) {
        // Ten rows of five: x runs from 130 to 1070 and y from 40 to 580, all inside the window.
        canvas.add(Label::create("Magic resistance +12%", {.fontSize = 20}), {130 + i % 5 * 235, 40 + i / 5 * 60})
            ->enableShadow();
    }
    // The texts are painted here, before the count is read, so a result above zero means that an
    // unchanged label was painted again.
    canvas.shoot();
    const size_t rasterisedBefore = SystemFont::rasterisedCount();
    measure(state, canvas, true, runFrame);
    state.counters["rasterisedAgain"] = static_cast<double>(SystemFont::rasterisedCount() - rasterisedBefore);
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
    // Wall time matters here, because time spent waiting in glFinish need not show up as this
    // thread's CPU time.
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(spritesVisitedAndSubmitted)->Apply(inMilliseconds);
BENCHMARK(spritesFrame)->Apply(inMilliseconds);
BENCHMARK(spritesByBareGl)->Apply(inMilliseconds);
BENCHMARK(spritesFrameAgainstBareGl)->Apply(inMilliseconds);
BENCHMARK(emptyFrame)->Apply(inMilliseconds);
// The two layers share size and colour and differ in alpha, 255 against 128, so the pair shows
// what translucency adds.
BENCHMARK_CAPTURE(fullWindowLayer, opaque, "solid.png", Color4{40, 30, 60, 255})->Apply(inMilliseconds);
BENCHMARK_CAPTURE(fullWindowLayer, blended, "mist.png", Color4{40, 30, 60, 128})->Apply(inMilliseconds);
BENCHMARK(fiveMaskedGauges)->Apply(inMilliseconds);
BENCHMARK(fiftyUnchangedLabels)->Apply(inMilliseconds);

}  // namespace
}  // namespace dusk
