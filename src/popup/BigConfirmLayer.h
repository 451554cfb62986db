#pragma once

#include "popup/ConfirmLayer.h"

namespace dusk {

/// A confirmation on the large window. Its caption is also its title, unless it starts with a space.
class BigConfirmLayer : public ConfirmLayer {
public:
    static BigConfirmLayer* create(const std::string& caption, Handler onYes, Handler onNo);
    bool initWithCaption(const std::string& caption, Handler onYes, Handler onNo) override;

protected:
    void makePanel() override { setPanel("window_large.png"); }
};

}  // namespace dusk
