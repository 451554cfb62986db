/*
 * Builds a notice whose close button runs the popup's own close, and fills in its texts on demand.
 * `setTitle` and `setContents` find their labels on the panel by tag, so they need the panel that
 * `initWithTarget` provides and can be called repeatedly without stacking labels.
 */
#include "popup/CloseLayer.h"

namespace dusk {
namespace {

constexpr Vec2 buttonFromBottomCenter{150, 67};
constexpr int labelZ = 1000;
constexpr float labelMargins = 105.6f;
constexpr float titleSize = 32;
constexpr float titleBelowTop = 60;
constexpr Vec2 contentsFromCenter{0, 4};
/// What the title above and the button below take of the panel's height.
constexpr float contentsMargins = 190;

}  // namespace

CloseLayer* CloseLayer::create(Handler onClose) {
    auto* popup = makeAutoreleased<CloseLayer>();
    popup->initWithTarget(std::move(onClose));
    return popup;
}

bool CloseLayer::initWithTarget(Handler onClose) {
    PopUpLayer::initWithTarget(std::move(onClose));
    makeMenu();
    // The button sits 150 to the right of the middle of the panel's bottom edge and 67 above it.
    closeButton_ =
        addSmallButton("g_close", panel_->pointAt(0.5f, 0) + buttonFromBottomCenter, [this] { closeInvoke(); });
    return true;
}

void CloseLayer::setTitle(const std::string& text) {
    if (auto* title = panel_->getChildByTag<OutLineLabel>(titleTag)) return title->setString(text);

    const LabelStyle style{.size = titleSize,
                           .color = colors::title,
                           .box = {panel_->getWidth() - labelMargins, 0},
                           .vAlign = TextVAlignment::top,
                           .fit = {0, titleSize}};
    addLabel(panel_, text, panel_->pointAt(0.5f, 1) - Vec2{0, titleBelowTop}, style, labelZ)->setTag(titleTag);
}

void CloseLayer::setContents(const std::string& text, float fontSize) {
    // The label starts out empty, so that the first call and later ones set size and text in the
    // same way below. On a panel 600 high, the text has 600 - 190 = 410 to fit into.
    textLabel_ = panel_->getChildByTag<OutLineLabel>(contentsTag);
    if (!textLabel_) {
        const LabelStyle style{.color = colors::body,
                               .box = {panel_->getWidth() - labelMargins, 0},
                               .fit = {0, panel_->getHeight() - contentsMargins}};
        textLabel_ = addLabel(panel_, "", panel_->getCenter() + contentsFromCenter, style, labelZ);
        textLabel_->setTag(contentsTag);
    }
    textLabel_->setFontSize(fontSize);
    textLabel_->setString(text);
}

}  // namespace dusk
