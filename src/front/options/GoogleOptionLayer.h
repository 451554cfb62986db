#pragma once

#include "front/options/BaseOptionLayer.h"
#include "front/options/GoogleConfigNode.h"

namespace dusk {

/// The popup of the games service: achievements, leaderboards, and signing in or out.
class GoogleOptionLayer : public BaseOptionLayer {
public:
    static GoogleOptionLayer* create(Handler onClose);

    bool initWithTarget(Handler onClose) override;
    /// Switches the page's buttons too.
    void setLayerMenu(bool enabled) override;

    /// The owner calls this whenever the service reports a sign-in or a sign-out.
    void refreshSignBtn() { serviceNode_->refreshSignBtn(); }

private:
    RefPtr<GoogleConfigNode> serviceNode_;
};

}  // namespace dusk
