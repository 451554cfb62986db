/*
 * Builds the frame shared by the option popups and turns the pages of whichever configuration node
 * is current. The arrows have a menu of their own, so they can be hidden with the page number
 * while the close button stays. setConfig must run before changeConfig or changePage, since both
 * use the current node unchecked.
 */
#include "front/options/BaseOptionLayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace dusk {
namespace {

// Fractions of the panel.
constexpr Vec2 closePlace{0.88f, 0.9f};
constexpr float leftArrowX = 0.4f;
constexpr float rightArrowX = 0.6f;
constexpr float pagerY = 0.1f;

constexpr LabelStyle pageNumberStyle{.size = 20, .box = {211.2f, 40}};

}  // namespace

bool BaseOptionLayer::initWithTarget(Handler onClose) {
    PopUpLayer::initWithTarget(std::move(onClose));

    makeMenu();
    addButton(menu_, "", captionSize, ButtonPictures::pair("button_rect_close"),
              panel_->pointAt(closePlace.x, closePlace.y), [this] { ClickCloseBtn(); });

    arrowMenu_ = addMenu(panel_);
    addButton(arrowMenu_, "", captionSize, {"1.png"}, panel_->pointAt(leftArrowX, pagerY),
              [this] { clickLeftArrow(); });
    addButton(arrowMenu_, "", captionSize, {"2.png"}, panel_->pointAt(rightArrowX, pagerY),
              [this] { clickRightArrow(); });
    pageLabel_ = addLabel(panel_, "", panel_->pointAt(0.5f, pagerY), pageNumberStyle);
    visiblePage(false);
    return true;
}

void BaseOptionLayer::makePanel() {
    loadSheet("option");
    setPanel("window_option.png");
}

void BaseOptionLayer::setLayerMenu(bool enabled) {
    PopUpLayer::setLayerMenu(enabled);
    arrowMenu_->setEnabled(enabled);
}

void BaseOptionLayer::ClickCloseBtn(Node*) {
    // When back() is true it has already moved to the starting node, so the popup stays open.
    if (!back()) useToggleFunc();
}

void BaseOptionLayer::setConfig(BaseConfigNode* node) {
    node->enterConfig();
    currentNode_ = node;
    changePage(1);
}

void BaseOptionLayer::changeConfig(BaseConfigNode* node) {
    // Runs first, while currentPage_ still belongs to the old node.
    currentNode_->exitConfig();
    setConfig(node);
}

void BaseOptionLayer::changePage(int page) {
    const int pageCount = currentNode_->getPageCount();
    // After a change of node this number comes from the old one, say 5 for a node with one page; a
    // missing page is ignored.
    currentNode_->setPageVisible(currentPage_, false);
    // With 3 pages, 0 gives 1 and 4 gives 3. The lower limit is applied last, so a node without
    // pages gives 1, not 0.
    currentPage_ = std::max(std::min(page, pageCount), 1);
    currentNode_->setPageVisible(currentPage_, true);
    pageLabel_->setString(pageCount < 1 ? "" : fmt::format("{} / {}", currentPage_, pageCount));
}

void BaseOptionLayer::visiblePage(bool visible) {
    arrowMenu_->setVisible(visible);
    pageLabel_->setVisible(visible);
}

}  // namespace dusk
