#pragma once

#include "popup/ConfirmLayer.h"

namespace dusk {

/// The question before leaving the game, with a third button that leads to the publisher's other games.
class MoreGameLayer : public ConfirmLayer {
public:
    static MoreGameLayer* create(const std::string& caption, Handler onYes, Handler onNo, Handler onMore);

    using ConfirmLayer::initWithCaption;
    bool initWithCaption(const std::string& caption, Handler onYes, Handler onNo, Handler onMore);
};

}  // namespace dusk
