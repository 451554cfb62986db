#pragma once

#include <string>

#include "data/text/GlobalString.h"
#include "framework/buttons/ButtonPictures.h"

namespace dusk {

/// The pictures of a button that is lettered in Korean, Japanese and English: "STEM_en.png" and, while it is pressed,
/// "STEM_PRESSED_en.png".
inline ButtonPictures picturesKJE(const std::string& stem, const std::string& pressed = "off") {
    const GlobalString& strings = GlobalString::get();
    return {strings.getGlobalTypeKJE(stem + "_", ".png"), strings.getGlobalTypeKJE(stem + "_" + pressed + "_", ".png")};
}

/// The same for a button that has no Japanese pictures.
inline ButtonPictures picturesKE(const std::string& stem) {
    const GlobalString& strings = GlobalString::get();
    return {strings.getGlobalTypeKE(stem + "_", ".png"), strings.getGlobalTypeKE(stem + "_off_", ".png")};
}

}  // namespace dusk
