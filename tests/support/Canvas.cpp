/*
 * Draws a scene offscreen and answers questions about the resulting pixels. `play` advances time
 * without pixels, and `shoot` draws the current state into `shot_`, which `pixel`, `litArea` and
 * `save` read; they describe the last shot, not the live scene.
 */
#include "support/Canvas.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/Saturate.h"
#include "engine/files/Files.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/TestPaths.h"

namespace dusk {

// The old assets folder is read in the initialiser list, before the body switches folders, so that
// the destructor can restore it.
Canvas::Canvas(Size designSize, float pixelDensity)
    : previousAssets_(files::assetPath("")), pixelDensity_(pixelDensity) {
    files::setAssetsFolder(files::writablePath());
    Director& director = Director::getInstance();
    director.setView(GLView::createOffscreen(designSize * pixelDensity));
    director.setDesignSize(designSize);
    scene_ = Scene::create();
    director.replaceScene(scene_);
    play(2);
}

Canvas::~Canvas() {
    files::setAssetsFolder(previousAssets_);
}

// The path follows the current assets folder, so a Canvas must be alive for the file to land in
// the writable one.
void Canvas::addFile(const std::string& name, std::string_view bytes) {
    files::writeSafely(files::assetPath(name), bytes);
}

void Canvas::addPicture(const std::string& name, const Image& picture) {
    picture.savePng(files::assetPath(name));
}

Image Canvas::softDot(int diameter) {
    Image dot({diameter, diameter});
    const float radius = static_cast<float>(diameter) / 2;
    for (int row = 0; row < diameter; ++row) {
        for (int x = 0; x < diameter; ++x) {
            const float distance = Vec2{x + 0.5, row + 0.5}.distanceTo({radius, radius});
            // Alpha falls linearly from the centre. With diameter 4 the inner pixels get about
            // 164, while the corners come to about -15, so the conversion has to saturate.
            dot.at(x, row) = {255, 255, 255, toInt<uint8_t>(255 * (1 - distance / radius))};
        }
    }
    return dot;
}

void Canvas::play(int frames) {
    Renderer::instance().setRasterising(false);
    for (int i = 0; i < frames; ++i) Director::getInstance().runFrame(1.f / 60);
}

const Image& Canvas::shoot() {
    Renderer::instance().setRasterising(true);
    Director::getInstance().drawScene();
    return shot_ = Renderer::instance().readPixels(*Director::getInstance().getView());
}

// Image rows count from the top, design points from the bottom. At density 2 and a shot 200 high,
// (10, 5) reads column 20, row 189.
Color4 Canvas::pixel(Vec2 designPoint) const {
    return shot_.at(toInt(designPoint.x * pixelDensity_), shot_.height() - 1 - toInt(designPoint.y * pixelDensity_));
}

// Anything but opaque black counts as lit, even transparent black. Without such a pixel the result
// is a default Rect.
Rect Canvas::litArea() const {
    std::optional<Rect> area;
    for (int row = 0; row < shot_.height(); ++row) {
        for (int x = 0; x < shot_.width(); ++x) {
            if (shot_.at(x, row) == Color4{0, 0, 0, 255}) continue;
            const Rect pixel{Vec2{x, shot_.height() - 1 - row}, Size{1, 1}};
            area = area ? area->united(pixel) : pixel;
        }
    }
    return area.value_or(Rect{});
}

void Canvas::save(const std::string& name) const {
    std::filesystem::create_directories(buildPath("screenshots"));
    shot_.savePng(buildPath("screenshots/" + name + ".png"));
}

PlistDict dict(std::initializer_list<PlistDict::Entry> entries, PlistDict base) {
    for (const auto& [key, value] : entries) base.set(key, value);
    return base;
}

// The unary plus promotes the channels to int, so they print as numbers rather than characters.
void PrintTo(const Color4& color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace dusk
