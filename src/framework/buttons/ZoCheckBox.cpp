/*
 * Builds a button with one frame for both looks and a blank caption, and keeps its checked state
 * solely in the visibility of the mark.
 */
#include "framework/buttons/ZoCheckBox.h"

#include "framework/Layout.h"

namespace dusk {

ZoCheckBox* ZoCheckBox::create(const std::string& frame, bool checked, Handler handler, ClickSound sound) {
    constexpr float captionSize = 20;
    auto* box = makeAutoreleased<ZoCheckBox>();
    box->initWithTarget(" ", captionSize, {frame, frame}, std::move(handler), sound);
    box->mark_ = addSprite(box, "check.png", box->getCenter(), 1);
    box->mark_->setVisible(checked);
    return box;
}

void ZoCheckBox::activate() {
    // A disabled box must keep its mark, since the base class ignores the press too.
    if (isEnabled()) mark_->setVisible(!isChecked());
    ZoMenuItemImage::activate();
}

}  // namespace dusk
