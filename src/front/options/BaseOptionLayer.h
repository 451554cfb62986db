#pragma once

#include "front/options/BaseConfigNode.h"
#include "popup/PopUpLayer.h"

namespace dusk {

/// The base of the option popups: a panel with a close button that shows one page of one configuration node at a
/// time, and arrows that turn the pages of a node that has several.
class BaseOptionLayer : public PopUpLayer {
public:
    /// `onClose` is the owner's toggle, which hides the popup.
    bool initWithTarget(Handler onClose) override;
    /// Switches the close button and the arrows.
    void setLayerMenu(bool enabled) override;

    /// Goes from any other node to the one that the popup starts with. False when that is showing already, so the
    /// back key should close the popup.
    virtual bool back() { return false; }
    /// Goes back, or else asks the owner to close the popup.
    virtual void ClickCloseBtn(Node* sender = nullptr);
    void useToggleFunc() { closeInvoke(); }

    /// Shows the first page of `node`.
    void setConfig(BaseConfigNode* node);
    /// The same, in place of the current node.
    void changeConfig(BaseConfigNode* node);
    BaseConfigNode* getCurrentConfig() const { return currentNode_; }

    /// Pages count from 1. A number that is out of range gives the nearest page.
    void changePage(int page);
    int getCurrentPage() const { return currentPage_; }
    void clickLeftArrow() { changePage(currentPage_ - 1); }
    void clickRightArrow() { changePage(currentPage_ + 1); }
    /// Shows or hides the arrows and the page number.
    void visiblePage(bool visible);

protected:
    void makePanel() override;

private:
    RefPtr<BaseConfigNode> currentNode_;
    RefPtr<Menu> arrowMenu_;
    RefPtr<OutLineLabel> pageLabel_;
    int currentPage_ = 1;
};

}  // namespace dusk
