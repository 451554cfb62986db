/*
 * Shortcuts for building a screen: they load sheets and sounds by bare name, and create a node and
 * attach it in one step. The functions that add a node pass it through `place` and return it, so
 * the caller can go on adjusting it.
 */
#include "framework/Layout.h"

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "framework/ZoDirector.h"
#include "framework/audio/ZoAudioEngine.h"

namespace dusk {

Size winSize() {
    return ZoDirector::sharedDirector()->getWinSize();
}

void loadSheet(const std::string& stem) {
    // One stem stands for two files, the frame list and its picture, which must share their name.
    SpriteFrameCache::getInstance().addSheet(stem + ".plist", stem + ".webp");
}

void playSound(const std::string& name) {
    ZoAudioEngine::sharedEngine()->playEffect(name + ".ogg");
}

void preloadSound(const std::string& name) {
    ZoAudioEngine::sharedEngine()->preloadEffect(name + ".ogg");
}

Sprite* addSprite(Node* parent, const std::string& frame, Vec2 position, int z) {
    return place(parent, Sprite::createWithSpriteFrameName(frame), position, z);
}

OpacitySprite* addOpacitySprite(Node* parent, const std::string& frame, Vec2 position, int z) {
    return place(parent, OpacitySprite::createWithSpriteFrameName(frame), position, z);
}

OutLineLabel* makeLabel(const std::string& text, const LabelStyle& style) {
    // The font is asked for anew for each label, not remembered here.
    auto* label = OutLineLabel::createWithTTF(text, GlobalString::get().getFontName(), style.size, style.box,
                                              style.align, style.vAlign);
    label->setColor(style.color);
    // A `fit` left at zero size means no fitting.
    if (style.fit != Size{}) label->fitInto(style.fit);
    return label;
}

OutLineLabel* addLabel(Node* parent, const std::string& text, Vec2 position, const LabelStyle& style, int z) {
    return place(parent, makeLabel(text, style), position, z);
}

Menu* addMenu(Node* parent, int z) {
    return place(parent, Menu::create(), {}, z);
}

ZoMenuItemImage* addButton(Menu* menu, const std::string& caption, float captionSize, const ButtonPictures& pictures,
                           Vec2 position, Handler handler, ClickSound sound) {
    return place(menu, ZoMenuItemImage::create(caption, captionSize, pictures, std::move(handler), sound), position);
}

// Swings between two opacities without end. Each leg takes `seconds`, so 0.5 gives a full cycle of
// one second.
Action* pulse(Node* node, const Pulse& pulse) {
    using namespace act;
    return node->runAction(
        forever({sineIn(fadeTo(pulse.seconds, pulse.first)), sineIn(fadeTo(pulse.seconds, pulse.second))}));
}

Sprite* addPulsingMark(Node* parent, const std::string& glowFrame, const std::string& markFrame, Vec2 position, int z,
                       const Pulse& pace) {
    Sprite* glow = addSprite(parent, glowFrame, position, z);
    // The mark is a child of the glow, so it moves and hides with it.
    addSprite(glow, markFrame, glow->getCenter());
    // Starts hidden with its pulse already set up; the caller shows both parts through the
    // returned glow.
    glow->setVisible(false);
    pulse(glow, pace);
    return glow;
}

}  // namespace dusk
