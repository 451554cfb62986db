#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace dusk {

class ItemAlert;
class OutLineLabel;

/// Shows what the world has to tell the player: its alert, its debug line and the notices of pick-ups.
/// One notice starts per frame; while all five are in use, further pick-ups wait in the world's queue.
class AlertLayer : public Layer {
public:
    static AlertLayer* create();
    AlertLayer();
    ~AlertLayer() override;
    bool init() override;
    void update(float dt) override;

    /// Shows the text at full strength, even if it is the one that is fading, and lets it fade.
    void setAlert(const std::string& text);
    /// The text stays until the next one.
    void setDebug(const std::string& text);

private:
    void startNextNotice();

    RefPtr<OutLineLabel> alertLabel_;
    RefPtr<OutLineLabel> debugLabel_;
    std::array<RefPtr<ItemAlert>, 5> notices_;
    int stackCount_ = 0;  ///< notices started since none was showing
};

}  // namespace dusk
