#pragma once

#include "framework/buttons/WyMenuItemImage.h"

namespace dusk {

class OutLineLabel;

/// What a button sounds like. Any other number is silent.
enum class ClickSound {
    none = 0,
    pushButton = 1,
    selectIcon = 2,
    selectTab = 3,
    pushButtonAlias = 4,
    pushButtonLarge = 5,
    selectItem = 6,
    equipItem = 7,
    sellItem = 8,
    purchase = 9,
    gameStart = 10,
    pushUpgrade = 11,
};

/// The game's usual button: pictures, a centred caption and a click sound.
/// A caption too wide for the button shrinks; `getLabel()->fitInto(...)` gives it another box, or none.
class ZoMenuItemImage : public WyMenuItemImage {
public:
    static constexpr int captionTag = 99;

    static ZoMenuItemImage* create(const std::string& caption, float captionSize, const ButtonPictures& pictures,
                                   Handler handler, ClickSound sound = ClickSound::pushButton);
    /// Silent and without a caption, so `setString` does nothing.
    static ZoMenuItemImage* create(const std::string& normal, const std::string& selected, Handler handler);

    virtual bool initWithTarget(const std::string& caption, float captionSize, const ButtonPictures& pictures,
                                Handler handler, ClickSound sound);

    OutLineLabel* getLabel() const { return label_; }
    void setString(const std::string& caption);
    void setClickSound(ClickSound sound) { sound_ = sound; }

    /// Also sets that of the caption and the pictures.
    void setOpacity(std::uint8_t opacity) override;
    /// If enabled: plays the sound and calls the handler.
    void activate() override;

private:
    ClickSound sound_ = ClickSound::none;
    RefPtr<OutLineLabel> label_;
};

}  // namespace dusk
