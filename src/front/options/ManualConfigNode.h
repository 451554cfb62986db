#pragma once

#include "front/options/BaseConfigNode.h"

namespace dusk {

/// The manual, in both option popups: 21 pages in seven chapters.
class ManualConfigNode : public BaseConfigNode {
public:
    static ManualConfigNode* create(BaseOptionLayer* owner);
    bool initWithPanel(BaseOptionLayer* owner);
};

}  // namespace dusk
