/*
 * Keeps the pictures as children and shows at most one. Every setter goes through `replace`, which
 * swaps the child, lays out all the pictures again and ends in `showState`, as does each change of
 * the button's state.
 */
#include "engine/ui/MenuItemSprite.h"

namespace dusk {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Handler handler) {
    auto* item = makeAutoreleased<MenuItemSprite>(std::move(handler));
    item->setImages(normal, selected, disabled);
    return item;
}

void MenuItemSprite::setImages(Node* normal, Node* selected, Node* disabled) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItemSprite::replace(RefPtr<Node>& role, Node* image) {
    if (role.get() == image) return;
    removeChild(role);
    role = image;
    if (image) addChild(image);
    // Comes before the loop, because the centre depends on the size and a new normal picture can
    // move the others.
    if (normal_) setContentSize(normal_->getContentSize());
    for (Node* picture : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (!picture) continue;
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setPosition(getCenter());
    }
    showState();
}

void MenuItemSprite::showState() {
    const Node* shown = !isEnabled() ? disabled_ : isSelected() ? selected_ : normal_;
    // Without a normal picture either, nothing is shown.
    if (!shown) shown = normal_;
    for (Node* picture : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (picture) picture->setVisible(picture == shown);
    }
}

}  // namespace dusk
