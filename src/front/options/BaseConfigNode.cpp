/*
 * Keeps the pages of an options section as hidden children tagged with their numbers, and places
 * buttons by fractions of the owner's panel. init must come first, since the other steps use
 * owner_.
 */
#include "front/options/BaseConfigNode.h"

#include "front/options/BaseOptionLayer.h"

namespace dusk {
namespace {

constexpr float captionSize = 22;

}  // namespace

bool BaseConfigNode::init(BaseOptionLayer* owner) {
    loadSheet("help");
    owner_ = owner;
    return true;
}

void BaseConfigNode::enterConfig() {
    setVisible(true);
}

void BaseConfigNode::exitConfig() {
    setVisible(false);
    // The page is hidden as well, so it does not reappear with the next enterConfig, which shows
    // no page itself.
    setPageVisible(owner_->getCurrentPage(), false);
}

void BaseConfigNode::setPageVisible(int page, bool visible) {
    // A number without a page is ignored.
    if (Node* node = getChildByTag(page)) node->setVisible(visible);
}

Node* BaseConfigNode::addPage() {
    Node* page = addHidden(this, OpacityNode::create());
    page->setTag(++pageCount_);
    return page;
}

Vec2 BaseConfigNode::onPanel(Vec2 fractions) const {
    return owner_->getPanel()->pointAt(fractions.x, fractions.y);
}

ZoMenuItemImage* BaseConfigNode::addPictureButton(Menu* menu, const ButtonPictures& pictures, Vec2 fractions,
                                                  Handler handler, ClickSound sound) const {
    return addButton(menu, "", captionSize, pictures, onPanel(fractions), std::move(handler), sound);
}

}  // namespace dusk
