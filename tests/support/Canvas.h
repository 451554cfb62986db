#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/files/Plist.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

namespace dusk {

/// A bare running scene on an offscreen view, for looking at what nodes draw. While it lives the assets folder is the
/// empty writable folder, which the test fills itself.
class Canvas {
public:
    /// `pixelDensity` is device pixels per design pixel.
    explicit Canvas(Size designSize = {200, 100}, float pixelDensity = 1);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    static void addFile(const std::string& name, std::string_view bytes);
    /// Stores the pixels as they are, so they are read back as straight alpha.
    static void addPicture(const std::string& name, const Image& picture);
    static void addPlist(const std::string& name, const PlistDict& root) { addFile(name, writePlist(root)); }
    /// A white dot that fades towards its rim.
    static Image softDot(int diameter);

    Scene& scene() const { return *scene_; }
    template <class T>
    T* add(T* node, Vec2 position, int z = 0) {
        node->setPosition(position);
        scene_->addChild(node, z);
        return node;
    }

    /// Runs frames of 1/60 s without rasterising them.
    void play(int frames);
    /// Rasterises the scene as it is, for the questions below.
    const Image& shoot();
    Color4 pixel(Vec2 designPoint) const;
    /// The box around all that is not black, in device pixels from the bottom left.
    Rect litArea() const;
    /// Writes the last shot to "screenshots/NAME.png" in the build folder.
    void save(const std::string& name) const;

private:
    RefPtr<Scene> scene_;
    std::string previousAssets_;
    float pixelDensity_;
    Image shot_;
};

/// A dictionary written in place: `dict({{"maxParticles", "10"}})`. Later entries replace earlier ones and `base`'s.
PlistDict dict(std::initializer_list<PlistDict::Entry> entries, PlistDict base = {});

void PrintTo(const Color4& color, std::ostream* out);

}  // namespace dusk
