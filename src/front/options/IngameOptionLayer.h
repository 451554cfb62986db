#pragma once

#include <string>

#include "front/options/BaseOptionLayer.h"
#include "front/options/SimpleConfigNode.h"

namespace dusk {

class ManualConfigNode;

/// The pause menu of a battle: controls, sound, retry, return and the manual.
class IngameOptionLayer : public BaseOptionLayer {
public:
    static IngameOptionLayer* create(const std::string& caption, Handler onClose, Handler onRetry, Handler onReturn);
    IngameOptionLayer();
    ~IngameOptionLayer() override;

    using BaseOptionLayer::initWithTarget;
    bool initWithTarget(const std::string& caption, Handler onClose, Handler onRetry, Handler onReturn);
    /// Switches every control, the radio buttons too: off while a question lies over the menu.
    void setLayerMenu(bool enabled) override;
    bool back() override;

    SimpleConfigNode* getSimpleConfig() const { return simpleNode_; }
    void changeSimpleConfig();
    void changeManualConfig();

    void onTouchesBegan(Touches touches) override;

private:
    RefPtr<SimpleConfigNode> simpleNode_;
    RefPtr<ManualConfigNode> manualNode_;
};

}  // namespace dusk
