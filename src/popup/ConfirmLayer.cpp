/*
 * Builds a question popup in which "no" takes the popup's ordinary close path, while "yes" has a
 * handler of its own.
 */
#include "popup/ConfirmLayer.h"

namespace dusk {
namespace {

constexpr float questionSize = 28;
constexpr Size questionMargins{147.84f, 260};
constexpr float buttonSpread = 150;
constexpr float buttonY = 67;

}  // namespace

ConfirmLayer* ConfirmLayer::create(const std::string& caption, Handler onYes, Handler onNo) {
    auto* popup = makeAutoreleased<ConfirmLayer>();
    popup->initWithCaption(caption, std::move(onYes), std::move(onNo));
    return popup;
}

bool ConfirmLayer::initWithCaption(const std::string& caption, Handler onYes, Handler onNo) {
    initWithTarget(std::move(onNo));
    onYes_ = std::move(onYes);

    const auto [width, height] = panel_->getContentSize();
    // A panel of 700 x 500 leaves the question 552.16 x 240, and puts the buttons at x = 200 and x
    // = 500.
    const Size box{width - questionMargins.width, height - questionMargins.height};
    textLabel_ =
        addLabel(panel_, caption, panel_->getCenter(), {.size = questionSize, .color = colors::body, .box = box});

    makeMenu();
    yesButton_ = addSmallButton("g_yes", {width / 2 - buttonSpread, buttonY}, [this] { yesInvoke(); });
    noButton_ = addSmallButton("g_no", {width / 2 + buttonSpread, buttonY}, [this] { closeInvoke(); });
    return true;
}

// Only calls the handler and passes it this popup; closing the popup is not done here.
void ConfirmLayer::yesInvoke(Node*) {
    onYes_(this);
}

}  // namespace dusk
