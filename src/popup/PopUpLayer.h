#pragma once

#include <string>

#include "engine/scene/ColorLayer.h"
#include "framework/Layout.h"
#include "framework/widgets/ZoScale9Sprite.h"

namespace dusk {

/// The base of every popup: a dimmed window with one panel, which carries the labels and the menu.
///
/// Owners build a popup once, keep it hidden (`addHidden`) and toggle it. The menu works only while the popup is fully
/// shown. A popup neither hides itself nor blocks what lies under it: both are up to its owner.
/// All its handlers get the popup as the sender.
class PopUpLayer : public Layer {
public:
    static constexpr float animationSeconds = 0.3f;

    /// Builds the background and the panel. `onClose` is what `closeInvoke` calls.
    virtual bool initWithTarget(Handler onClose);
    virtual void closeInvoke(Node* sender = nullptr);

    /// Shows or hides the popup with its animation; `onHidden` runs once, when a hide has ended.
    /// Refused (false) while it animates or is already in that state; callers act only on true.
    virtual bool setAnimateVisible(bool visible, Handler onHidden = {});
    /// Replaces what runs when the hide ends.
    virtual void setAnimateEndFunc(Handler onHidden) { onHidden_ = std::move(onHidden); }
    bool isAnimating() const { return animating_; }
    virtual void setLayerMenu(bool enabled);

    /// The end of the show animation: the menu and the subclass's touch listener are switched on.
    virtual void callActionReset();
    /// The end of the hide animation.
    void visibleFalse();
    /// For a popup that must not dim what lies under it.
    void removeBlackBg();

    /// The panel picture, or else the nine-slice panel.
    Node* getPanel() const;
    /// Null where the popup has none.
    Menu* getMenu() const { return menu_; }
    OutLineLabel* getTextLabel() const { return textLabel_; }
    ColorLayer* getBackground() const { return background_; }

protected:
    static constexpr float captionSize = 22;

    /// Subclasses choose their picture here, usually with `setPanel`.
    virtual void makePanel() { setPanel("window_confirm.png"); }
    /// Makes `panel_` of that frame, centred on the window.
    void setPanel(const std::string& frame);
    /// Makes `menu_`, switched off, at the panel's origin.
    void makeMenu(int z = 0);
    /// Adds the usual small button, captioned with a text of the string table, to `menu_`.
    ZoMenuItemImage* addSmallButton(const std::string& textId, Vec2 position, Handler handler);

    RefPtr<ColorLayer> background_;
    RefPtr<OpacitySprite> panel_;
    RefPtr<ZoScale9Sprite> scale9Panel_;  ///< used when there is no `panel_`
    RefPtr<Menu> menu_;
    RefPtr<OutLineLabel> textLabel_;
    RefPtr<Listener> touchListener_;  ///< a subclass's own, if it has one
    bool animating_ = false;

private:
    void beginShowing();
    void beginHiding();
    void animateTo(std::uint8_t opacity, float scale, std::uint8_t dimming, std::function<void()> atEnd);

    Handler onClose_;
    Handler onHidden_;
};

}  // namespace dusk
