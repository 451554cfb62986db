#pragma once

#include <array>

#include "front/options/ControlChoices.h"
#include "popup/PopUpLayer.h"

namespace dusk {

/// The options on a single page, with sliders for the volumes, the picture help and a word on inquiries.
/// No screen opens it at present. The volumes are stored when a finger leaves a slider.
class OptionLayer : public PopUpLayer {
public:
    static OptionLayer* create(Handler onClose);
    bool initWithTarget(Handler onClose) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    struct Slider {
        float* volume = nullptr;  ///< the save manager's
        RefPtr<Sprite> track{};
        RefPtr<Sprite> fill{};
        RefPtr<Sprite> handle{};

        void showVolume() const;
    };

    void makePanel() override;
    Slider addSlider(const char* titleId, float y, float& volume);
    void addButtons();
    void toggle(PopUpLayer& popup);

    std::array<Slider, 2> sliders_;
    const Slider* held_ = nullptr;
    RefPtr<ControlChoices> controls_;
    RefPtr<PopUpLayer> help_;
    RefPtr<PopUpLayer> inquiry_;
};

}  // namespace dusk
