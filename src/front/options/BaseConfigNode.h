#pragma once

#include <string>

#include "framework/Layout.h"
#include "framework/widgets/OpacityNode.h"

namespace dusk {

class BaseOptionLayer;

/// A set of pages on the panel of an option popup. The pages are its children tagged 1 to the page count, and the
/// popup chooses which one shows.
class BaseConfigNode : public OpacityNode {
public:
    using Node::init;
    /// `owner` is the popup whose panel will hold this node.
    virtual bool init(BaseOptionLayer* owner);

    virtual void enterConfig();
    /// Hides the node and its current page.
    virtual void exitConfig();
    /// Switches the buttons of a node that can be covered.
    virtual void setEnabled(bool /*enabled*/) {}

    int getPageCount() const { return pageCount_; }
    /// Does nothing for a page that is not there.
    void setPageVisible(int page, bool visible);

protected:
    /// Adds an empty, hidden page after the others.
    Node* addPage();
    /// The point at these fractions of the panel.
    Vec2 onPanel(Vec2 fractions) const;
    /// A button whose words are part of its pictures, at fractions of the panel.
    ZoMenuItemImage* addPictureButton(Menu* menu, const ButtonPictures& pictures, Vec2 fractions, Handler handler,
                                      ClickSound sound = ClickSound::pushButton) const;

private:
    BaseOptionLayer* owner_ = nullptr;
    int pageCount_ = 0;
};

}  // namespace dusk
