/*
 * Reads sheets into a map of frames by name and remembers which names each sheet brought in, so
 * that a sheet can be taken out again. addSheet() parses the file, finds the texture and hands the
 * entries to addFrames(), which builds each frame through readFrame(). A name stands in at most
 * one sheet's list, which keeps removeSheet() from erasing frames that another sheet supplied.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Plist.h"
#include "engine/render/TextureCache.h"

namespace dusk {
namespace {

/// The numbers of a text like "{{1,2},{3,4}}"; nothing when there are too few.
template <size_t count>
std::optional<std::array<float, count>> numbersIn(std::string_view text) {
    std::array<float, count> numbers{};
    for (float& number : numbers) {
        // Skips brackets, commas and spaces. When nothing else is left the search gives npos,
        // which min() turns into the whole length. From "{{1,2},{3,4}}" the passes read 1, 2, 3
        // and 4.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of("{}, ")));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The second test is needed because from_chars() also accepts "inf" and "nan".
        if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
        text.remove_prefix(static_cast<size_t>(end - text.data()));
    }
    return numbers;
}

RefPtr<SpriteFrame> readFrame(const std::string& name, const PlistDict& entry, Texture& texture) {
    const auto numbers = numbersIn<4>(entry["frame"].asString());
    if (!numbers) return nullptr;
    const auto [x, y, width, height] = *numbers;
    const Rect rect{x, y, width, height};
    const Rect whole{Vec2{}, texture.getSize()};
    // Negative sizes need their own test, because the far corner of such a rectangle can still lie
    // within the texture.
    if (width < 0 || height < 0 || !whole.contains(rect.origin) || !whole.contains({rect.maxX(), rect.maxY()})) {
        return nullptr;
    }
    const auto offset = numbersIn<2>(entry["offset"].asString()).value_or(std::array{0.f, 0.f});
    const auto size = numbersIn<2>(entry["sourceSize"].asString()).value_or(std::array{width, height});
    return makeRef<SpriteFrame>(name, texture, rect, Vec2{offset[0], offset[1]}, Size{size[0], size[1]});
}

std::string textureNamedBy(const PlistDict& sheet, const std::string& plistFile) {
    // Without a slash, npos + 1 wraps to 0 and the folder is empty; "ui/a.plist" gives "ui/".
    const std::string folder = plistFile.substr(0, plistFile.rfind('/') + 1);
    return folder + sheet["metadata"].asDict()["textureFileName"].asString();
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static Immortal<SpriteFrameCache> cache;
    return *cache;
}

bool SpriteFrameCache::addSheet(const std::string& plistFile, const std::string& textureFile) {
    if (isSheetLoaded(plistFile)) return true;
    const auto sheet = loadPlist(plistFile);
    if (!sheet) return false;
    if (!(*sheet)["frames"].isDict()) {
        logError("{} is not a sheet: it has no frames", plistFile);
        return false;
    }
    Texture* texture =
        TextureCache::getInstance().addImage(textureFile.empty() ? textureNamedBy(*sheet, plistFile) : textureFile);
    if (!texture) return false;

    addFrames((*sheet)["frames"].asDict(), *texture, plistFile);
    // Set only after the file and its texture were found, so a sheet that failed can be tried
    // again.
    sheets_[plistFile].loaded = true;
    return true;
}

void SpriteFrameCache::addFrames(const PlistDict& frames, Texture& texture, const std::string& plistFile) {
    // A new entry starts with `loaded` false, so frames filed under a name do not stop addSheet()
    // from reading that file later.
    Sheet& sheet = sheets_[plistFile];
    for (const auto& [name, entry] : frames) {
        if (frames_.contains(name)) continue;
        if (RefPtr<SpriteFrame> frame = readFrame(name, entry.asDict(), texture)) {
            frames_.emplace(name, std::move(frame));
            sheet.frameNames.push_back(name);
        } else {
            logError("{}: the frame {} has no rectangle within the texture", plistFile, name);
        }
    }
}

void SpriteFrameCache::addFrame(const std::string& name, RefPtr<SpriteFrame> frame) {
    if (frame) frames_[name] = std::move(frame);
}

SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

RefPtr<SpriteFrame> SpriteFrameCache::requireFrame(const std::string& name) const {
    if (SpriteFrame* frame = findFrame(name)) return frame;
    reportMissing("frame", name);
    // The placeholder is not stored, so the real frame is found as soon as a sheet brings it in.
    return SpriteFrame::placeholder(name);
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistFile) const {
    const auto found = sheets_.find(plistFile);
    return found != sheets_.end() && found->second.loaded;
}

void SpriteFrameCache::removeSheet(const std::string& plistFile) {
    const auto removed = sheets_.extract(plistFile);
    if (removed.empty()) return;
    for (const std::string& name : removed.mapped().frameNames) frames_.erase(name);
}

void SpriteFrameCache::clear() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace dusk
