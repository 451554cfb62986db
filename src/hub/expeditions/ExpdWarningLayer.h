#pragma once

#include "popup/ConfirmLayer.h"

namespace dusk {

/// Asks before members of the battle party are sent on an expedition.
class ExpdWarningLayer : public ConfirmLayer {
public:
    static ExpdWarningLayer* create(const std::string& caption, Handler onYes, Handler onNo);
    bool initWithCaption(const std::string& caption, Handler onYes, Handler onNo) override;

private:
    void makePanel() override { setPanel("window_01.png"); }
};

}  // namespace dusk
