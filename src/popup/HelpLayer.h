#pragma once

#include "popup/PopUpLayer.h"

namespace dusk {

/// Pages through the pictures "help_1.png", "help_2.png"... of the sheet "help". The arrows stop at both ends.
class HelpLayer : public PopUpLayer {
public:
    static HelpLayer* create(Handler onClose);
    bool initWithTarget(Handler onClose) override;

protected:
    void makePanel() override;

private:
    void showPage(int page);

    std::vector<RefPtr<SpriteFrame>> pages_;
    int page_ = 0;
    RefPtr<Sprite> picture_;
    RefPtr<ZoMenuItemImage> leftButton_;
    RefPtr<ZoMenuItemImage> rightButton_;
};

}  // namespace dusk
