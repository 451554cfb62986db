#pragma once

#include <deque>

#include "popup/PopUpLayer.h"

namespace dusk {

class ExItem;

/// Shows reward items one at a time. Closing it shows the next; only after the last does it ask its owner to close.
class RewardLayer : public PopUpLayer {
public:
    static RewardLayer* create(Handler onClose);
    bool initWithTarget(Handler onClose) override;

    /// Keeps only the item's picture and name, so the item may go at any time.
    void pushItem(const ExItem& item);
    void closeInvoke(Node* sender = nullptr) override;

private:
    struct Reward {
        RefPtr<Node> picture;
        std::string name;
    };

    void makePanel() override { setPanel("item_popup.png"); }
    void showFirst();

    std::deque<Reward> rewards_;
};

}  // namespace dusk
