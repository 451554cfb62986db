#pragma once

#include <vector>

#include "popup/PopUpLayer.h"

namespace dusk {

class ExItem;

/// Shows the random items that were just bought, eleven at most. It keeps only pictures of them.
class BuyItemLayer : public PopUpLayer {
public:
    static BuyItemLayer* create(Handler onClose);
    bool initWithTarget(Handler onClose) override;

    void resetBuyItemVector();
    void pushItem(const ExItem& item);
    /// Lays the items out: the first in the middle, and five on either side of it.
    void setItemPosition();

protected:
    void makePanel() override { setPanel("shop_popup_2.png"); }

private:
    /// Places the items from `first` on like the pips of a five, around a centre given in fractions of the panel.
    void setItemPosElement(Vec2 center, std::size_t first);

    std::vector<RefPtr<Node>> items_;
};

}  // namespace dusk
