#include "hub/scene/PopupStack.h"

#include <algorithm>

#include "popup/PopUpLayer.h"

namespace dusk {

void PopupStack::push(PopUpLayer* popup) {
    if (PopUpLayer* covered = top()) {
        covered->setLayerMenu(false);
        // The popup that takes the input must also be the one in front.
        if (covered->getParent() == popup->getParent()) {
            popup->setZOrder(std::max(popup->getZOrder(), covered->getZOrder()));
        }
    } else {
        enableScreen_(false);
    }
    open_.emplace_back(popup);
}

bool PopupStack::close(PopUpLayer* popup) {
    if (!popup->setAnimateVisible(false, [this] { setMenuEnable(); })) return false;
    std::erase_if(open_, [popup](const auto& each) { return each.get() == popup; });
    return true;
}

void PopupStack::popTop() {
    if (open_.empty()) return;

    top()->setAnimateEndFunc([this] { setMenuEnable(); });
    open_.pop_back();
}

void PopupStack::dropHidden() {
    if (std::erase_if(open_, [](const auto& popup) { return !popup->isVisible(); }) > 0) setMenuEnable();
}

void PopupStack::setMenuEnable() {
    if (open_.empty()) return enableScreen_(true);
    // One that is still fading in switches its menu on itself.
    if (!top()->isAnimating()) top()->setLayerMenu(true);
}

}  // namespace dusk
