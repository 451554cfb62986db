#pragma once

#include <string>

#include "framework/touch/BtnConverter.h"

namespace dusk {

/// A picture file as a button that dims under the finger and calls `onRelease` when that lifts on it.
inline BtnConverter* makeDimmingButton(const std::string& file, Handler onRelease) {
    BtnConverter* button = BtnConverter::create(file);
    button->getTouchEvent()->setDefaultTouch(DefaultOpacityTouch::create());
    button->getTouchEvent()->setTouchEnded(std::move(onRelease));
    return button;
}

}  // namespace dusk
