/*
 * Collects numbered frames from a sheet into a list and shows them one at a time on a nine-slice
 * panel. The base init calls makePanel, so the panel exists before the picture, label and menu are
 * attached to it. The arrows and the first display all go through showPage, which keeps the page
 * number, picture, label and arrows in step.
 */
#include "popup/HelpLayer.h"

#include <fmt/core.h>

#include "engine/sprites/SpriteFrameCache.h"

namespace dusk {
namespace {

// Positions are in the panel's coordinates: x 430 is half its width of 860, and the arrows stand
// 70 from either edge.
constexpr Size panelSize{860, 540};
constexpr Vec2 picturePosition{430, 290};
constexpr Vec2 leftPosition{70, 290};
constexpr Vec2 rightPosition{790, 290};
constexpr Vec2 closePosition{820, 500};
constexpr Vec2 pageLabelPosition{430, 56};

}  // namespace

HelpLayer* HelpLayer::create(Handler onClose) {
    auto* popup = makeAutoreleased<HelpLayer>();
    popup->initWithTarget(std::move(onClose));
    return popup;
}

void HelpLayer::makePanel() {
    scale9Panel_ = place(this, ZoScale9Sprite::createWithSpriteFrameName("window_menu.png"), winCenter());
    scale9Panel_->setContentSize(panelSize);
}

bool HelpLayer::initWithTarget(Handler onClose) {
    PopUpLayer::initWithTarget(std::move(onClose));
    loadSheet("help");
    // The next number follows from the pages found so far, so the first gap ends the list: with 1,
    // 2 and 4 present, two pages are kept.
    while (auto* frame = SpriteFrameCache::getInstance().findFrame(fmt::format("help_{}.png", pages_.size() + 1))) {
        pages_.emplace_back(frame);
    }

    picture_ = place(scale9Panel_, Sprite::create(), picturePosition);
    textLabel_ = addLabel(scale9Panel_, "", pageLabelPosition, {});
    makeMenu();
    const auto add = [this](const char* stem, Vec2 position, Handler handler) {
        return addButton(menu_, " ", captionSize, ButtonPictures::pair(stem), position, std::move(handler));
    };
    leftButton_ = add("help_left", leftPosition, [this] { showPage(page_ - 1); });
    rightButton_ = add("help_right", rightPosition, [this] { showPage(page_ + 1); });
    add("button_rect_close", closePosition, [this] { closeInvoke(); });
    showPage(0);
    return true;
}

void HelpLayer::showPage(int page) {
    const int count = static_cast<int>(pages_.size());
    // Refuses every number when the list is empty. With 3 pages, page 0 reads "1/3" without a left
    // arrow and page 2 reads "3/3" without a right one.
    if (page < 0 || page >= count) return;
    page_ = page;
    picture_->setSpriteFrame(pages_[page].get());
    textLabel_->setString(fmt::format("{}/{}", page + 1, count));
    leftButton_->setVisible(page > 0);
    rightButton_->setVisible(page + 1 < count);
}

}  // namespace dusk
