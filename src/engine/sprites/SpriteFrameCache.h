#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sprites/SpriteFrame.h"

namespace dusk {

class PlistDict;

/// The frames of the loaded sheets, by name. A frame that is in use outlives its removal from here.
///
/// A sheet is a property list: "frames" maps each name to its "frame" rectangle, "offset" and "sourceSize", and
/// "metadata" holds the "textureFileName". A missing sheet is reported, a damaged sheet or frame is logged and left
/// out. When two sheets have a frame of the same name, the one loaded first holds.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    /// Loads a sheet, unless it is loaded. Without `textureFile`, with the texture that the sheet names.
    bool addSheet(const std::string& plistFile, const std::string& textureFile = {});
    /// Adds the entries of a "frames" dictionary, as a part of the sheet `plistFile`.
    void addFrames(const PlistDict& frames, Texture& texture, const std::string& plistFile);
    /// Adds or replaces a single frame.
    void addFrame(const std::string& name, RefPtr<SpriteFrame> frame);

    /// Null when there is no such frame, which is a fair question and is not reported.
    SpriteFrame* findFrame(const std::string& name) const;
    /// The frame, or a placeholder after reporting it missing.
    RefPtr<SpriteFrame> requireFrame(const std::string& name) const;
    bool isSheetLoaded(const std::string& plistFile) const;

    void removeSheet(const std::string& plistFile);
    void clear();

private:
    struct Sheet {
        std::vector<std::string> frameNames;
        bool loaded = false;  ///< its own file was read, as against frames being filed under its name
    };

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, Sheet> sheets_;
};

}  // namespace dusk
