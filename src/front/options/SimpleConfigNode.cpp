#include "front/options/SimpleConfigNode.h"

#include "framework/settings/WyStandardUserDefaults.h"
#include "front/options/IngameOptionLayer.h"
#include "front/options/LocalPictures.h"

namespace dusk {

struct SimpleConfigNode::RadioRow {
    float y;  ///< a fraction of the panel
    const char* titleId;
    std::array<const char*, 2> choiceIds;
};

namespace {

constexpr const char* controllerKey = "controllerType";
constexpr const char* padPositionKey = "padPosType";

// Fractions of the panel.
constexpr Vec2 captionPlace{0.5f, 0.9f};
constexpr float controllerY = 0.8f;
constexpr float padY = 0.7f;
constexpr float rowTitleX = 0.23f;
constexpr std::array radioX{0.4f, 0.7f};
constexpr std::array choiceX{0.6f, 0.89f};
constexpr float soundY = 0.58f;
constexpr Vec2 retryPlace{0.5f, 0.45f};
constexpr Vec2 manualPlace{0.5f, 0.32f};
constexpr Vec2 returnPlace{0.5f, 0.19f};

constexpr float labelWidth = 168.96f;
constexpr LabelStyle captionStyle{.size = 30, .box = {labelWidth, 60}};
constexpr LabelStyle rowTitleStyle{.color = colors::body, .box = {labelWidth, 80}, .align = TextHAlignment::left};
constexpr LabelStyle choiceStyle{.color = colors::body, .box = {labelWidth, 36}, .align = TextHAlignment::left};

constexpr float touchMargin = 10;

Rect touchAreaOf(const Node& dot) {
    const Vec2 corner = dot.convertToWorldSpace({});
    return {corner.x - touchMargin, corner.y - touchMargin, dot.getWidth() + 2 * touchMargin,
            dot.getHeight() + 2 * touchMargin};
}

}  // namespace

SimpleConfigNode* SimpleConfigNode::create(IngameOptionLayer* owner, const std::string& caption, Handler onRetry,
                                           Handler onReturn) {
    auto* node = makeAutoreleased<SimpleConfigNode>();
    node->initWithPanel(owner, caption, std::move(onRetry), std::move(onReturn));
    return node;
}

bool SimpleConfigNode::initWithPanel(IngameOptionLayer* owner, const std::string& caption, Handler onRetry,
                                     Handler onReturn) {
    init(owner);
    Node* page = addPage();
    addLabel(page, caption, onPanel(captionPlace), captionStyle);

    const bool fixedPad = WyStandardUserDefaults::getBoolForKey(controllerKey);
    const bool movedPad = WyStandardUserDefaults::getIntegerForKey(padPositionKey, 0) != 0;
    controllerDots_ = addRadioRow(page, {controllerY, "g_controller", {"g_type1", "g_type2"}}, fixedPad ? 1 : 0);
    padDots_ = addRadioRow(page, {padY, "g_pad_position", {"g_pad_position1", "g_pad_position3"}}, movedPad ? 1 : 0);

    menu_ = addMenu(page);
    addSoundSwitches(menu_, soundY);
    addPictureButton(menu_, picturesKJE("option_retry", "down"), retryPlace, std::move(onRetry));
    addPictureButton(menu_, picturesKJE("option_manual"), manualPlace, [owner] { owner->changeManualConfig(); });
    addPictureButton(menu_, picturesKJE("option_menu", "down"), returnPlace, std::move(onReturn));
    return true;
}

SimpleConfigNode::Dots SimpleConfigNode::addRadioRow(Node* page, const RadioRow& row, int choice) const {
    addLabel(page, localized(row.titleId), onPanel({rowTitleX, row.y}), rowTitleStyle);
    Dots dots;
    for (int i = 0; i < std::ssize(dots); ++i) {
        addLabel(page, localized(row.choiceIds[i]), onPanel({choiceX[i], row.y}), choiceStyle);
        Node* frame = addOpacitySprite(page, "radio_button_frame.png", onPanel({radioX[i], row.y}));
        dots[i] = addSprite(frame, "radio_button.png", frame->getCenter());
        dots[i]->setVisible(i == choice);
    }
    return dots;
}

std::optional<int> SimpleConfigNode::choose(const Dots& dots, Vec2 location) const {
    if (!menu_->isEnabled()) return std::nullopt;
    for (int i = 0; i < std::ssize(dots); ++i) {
        if (!touchAreaOf(*dots[i]).contains(location)) continue;
        for (const auto& dot : dots) dot->setVisible(dot == dots[i]);
        return i;
    }
    return std::nullopt;
}

bool SimpleConfigNode::checkControllerType(Vec2 location) {
    const std::optional<int> choice = choose(controllerDots_, location);
    if (!choice) return false;

    const bool fixed = *choice == 1;
    WyStandardUserDefaults::setBoolForKey(controllerKey, fixed);
    if (hud_.setPadFixed) hud_.setPadFixed(fixed);
    announceControls();
    return true;
}

bool SimpleConfigNode::checkPadPositionType(Vec2 location) {
    const std::optional<int> choice = choose(padDots_, location);
    if (!choice) return false;

    WyStandardUserDefaults::setIntegerForKey(padPositionKey, *choice);
    announceControls();
    return true;
}

void SimpleConfigNode::announceControls() const {
    playSound("ui_push_button");
    if (hud_.refreshPadPos) hud_.refreshPadPos();
}

}  // namespace dusk
