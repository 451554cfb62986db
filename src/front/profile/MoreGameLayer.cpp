/*
 * Extends the yes-or-no popup with a third button, centred across the panel at the height of the
 * yes button. The inherited set-up has to run first, because the new button goes into its menu and
 * takes its position from the panel and the yes button.
 */
#include "front/profile/MoreGameLayer.h"

#include "data/text/GlobalString.h"

namespace dusk {
namespace {

constexpr float moreCaptionSize = 18;

}  // namespace

MoreGameLayer* MoreGameLayer::create(const std::string& caption, Handler onYes, Handler onNo, Handler onMore) {
    auto* popup = makeAutoreleased<MoreGameLayer>();
    popup->initWithCaption(caption, std::move(onYes), std::move(onNo), std::move(onMore));
    return popup;
}

bool MoreGameLayer::initWithCaption(const std::string& caption, Handler onYes, Handler onNo, Handler onMore) {
    ConfirmLayer::initWithCaption(caption, std::move(onYes), std::move(onNo));
    auto* moreButton =
        addButton(menu_, localized("g_btn_moregames"), moreCaptionSize, ButtonPictures::pair("button_moregames"),
                  {panel_->getWidth() / 2, yesButton_->getPositionY()}, std::move(onMore));
    // The caption is centred within its label, so that lines of unequal length stay in the middle.
    moreButton->getLabel()->setHorizontalAlignment(TextHAlignment::center);
    return true;
}

}  // namespace dusk
