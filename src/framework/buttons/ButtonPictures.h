#pragma once

#include <string>

namespace dusk {

/// The frame names of a button's states. For an empty name the normal picture stands in.
struct ButtonPictures {
    std::string normal;
    std::string selected{};
    std::string disabled{};

    /// "STEM.png" and "STEM_down.png".
    static ButtonPictures pair(const std::string& stem) { return {stem + ".png", stem + "_down.png"}; }
    /// Those two and "STEM_disable.png".
    static ButtonPictures set(const std::string& stem) {
        return {stem + ".png", stem + "_down.png", stem + "_disable.png"};
    }
    /// The button of most popups.
    static ButtonPictures small() { return set("button_small"); }
};

}  // namespace dusk
