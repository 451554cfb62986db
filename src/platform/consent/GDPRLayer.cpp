/*
 * Shows two pages, the consent and the notice, on one panel by exchanging the pictures of the same
 * title, text and buttons. A single flag says which page is up, and the yes and no buttons take
 * their meaning from it. On the consent, yes closes the page and no leads to the notice. On the
 * notice, yes withdraws the consent and ends the application, while no closes with the consent
 * kept.
 */
#include "platform/consent/GDPRLayer.h"

#include "engine/scene/Director.h"
#include "framework/widgets/SprFrameUtill.h"
#include "platform/consent/GdprManager.h"

namespace dusk {
namespace {

struct Pictures {
    const char *title, *content, *yes, *no;
};
constexpr Pictures consentPictures{"gdpr/title_gdpr.webp", "gdpr/content_gdpr.webp", "gdpr/bt_agree_b.webp",
                                   "gdpr/bt_disagree.webp"};
constexpr const char* learnMorePicture = "gdpr/learnmore.webp";
constexpr Pictures noticePictures{"gdpr/title_notice.webp", "gdpr/content_notice.webp", "gdpr/bt_yes.webp",
                                  "gdpr/bt_no.webp"};

// Fractions of the panel, and offsets from its middle height.
constexpr float titleY = 0.86f;
constexpr float contentY = 0.68f;
constexpr float yesX = 0.25f;
constexpr float noX = 0.75f;
constexpr Vec2 answerOffset{0, -145};
constexpr Vec2 learnMoreOffset{150, -35};
constexpr int backdropZ = -1;
constexpr int pictureZ = 5;
constexpr int menuZ = 10;
constexpr float quitDelay = 0.3f;

/// These pictures are files of their own. Answers the name under which the frame cache now has one.
std::string frameOf(const char* file) {
    SprFrameUtill::addSpriteFrameCache(file);
    return file;
}

// The frame has the same name as its file, so one string serves for both.
ButtonPictures buttonOf(const char* file) {
    return {frameOf(file), file};
}

}  // namespace

GDPRLayer* GDPRLayer::create(Handler onClose) {
    auto* layer = makeAutoreleased<GDPRLayer>();
    layer->initWithTarget(std::move(onClose));
    return layer;
}

bool GDPRLayer::initWithTarget(Handler onClose) {
    // The base goes first, because everything below is placed on its panel.
    PopUpLayer::initWithTarget(std::move(onClose));
    // The pictures of both pages go into the frame cache up front, the notice's included, though
    // the consent is shown first.
    for (const Pictures& pictures : {consentPictures, noticePictures}) {
        for (const char* file : {pictures.title, pictures.content, pictures.yes, pictures.no}) frameOf(file);
    }
    frameOf("gdpr/bt_close.webp");
    frameOf(learnMorePicture);
    addChild(ColorLayer::create({0, 0, 0, 255}), backdropZ);

    // Title and text start without a picture; SetSprite fills them in.
    title_ = place(panel_, Sprite::create(), panel_->pointAt(0.5f, titleY), pictureZ);
    title_->setAnchorPoint({0.5f, 0});
    content_ = place(panel_, Sprite::create(), panel_->pointAt(0.5f, contentY), pictureZ);

    menu_ = addMenu(panel_, menuZ);
    const auto add = [this](const char* file, Vec2 position, void (GDPRLayer::*callback)()) {
        return addButton(menu_, "", captionSize, buttonOf(file), position, [this, callback] { (this->*callback)(); });
    };
    add(learnMorePicture, panel_->getCenter() + learnMoreOffset, &GDPRLayer::callback_none);
    yesButton_ = add(consentPictures.yes, panel_->pointAt(yesX, 0.5f) + answerOffset, &GDPRLayer::callback_yes);
    noButton_ = add(consentPictures.no, panel_->pointAt(noX, 0.5f) + answerOffset, &GDPRLayer::callback_no);
    // Has to come last, since it writes to the title, the text and both buttons.
    SetSprite(false);
    return true;
}

void GDPRLayer::setVisible(bool visible) {
    PopUpLayer::setVisible(visible);
    // While the consent page is up there is nothing to reset, and the sprites are not touched.
    if (!visible && notice_) SetSprite(false);
}

void GDPRLayer::makePanel() {
    setPanel(frameOf("gdpr/board.webp"));
}

// Changes the flag and all four pictures together, so that what the buttons do always matches what
// they show.
void GDPRLayer::SetSprite(bool notice) {
    notice_ = notice;
    const Pictures& pictures = notice ? noticePictures : consentPictures;
    title_->setSpriteFrame(frameOf(pictures.title));
    content_->setSpriteFrame(frameOf(pictures.content));
    yesButton_->setPictures(buttonOf(pictures.yes));
    noButton_->setPictures(buttonOf(pictures.no));
}

void GDPRLayer::callback_none() {
    GdprManager::getInstance()->goDetailView();
}

void GDPRLayer::callback_yes() {
    // The consent page stores nothing on yes: the consent given earlier simply stays.
    if (!notice_) return closeInvoke();
    // The withdrawal is stored before the quit is scheduled. The menu is then switched off for the
    // 0.3 s until the application ends.
    GdprManager::getInstance()->setDisAgree();
    setLayerMenu(false);
    runAfter(quitDelay, quitApp);
}

void GDPRLayer::callback_no() {
    // The page is flipped first and the new value tested. From the consent the flag becomes true
    // and the layer stays open with the notice; from the notice it becomes false, and the layer
    // closes with the consent page already restored.
    SetSprite(!notice_);
    if (!notice_) closeInvoke();
}

void GDPRLayer::quitApp() {
    Director::getInstance().end();
}

}  // namespace dusk
