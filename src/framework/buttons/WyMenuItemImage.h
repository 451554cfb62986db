#pragma once

#include "engine/ui/MenuItemImage.h"
#include "framework/buttons/ButtonPictures.h"

namespace dusk {

/// A button whose pictures come from the frame cache. A missing frame is reported and gives a placeholder.
class WyMenuItemImage : public MenuItemImage {
public:
    static WyMenuItemImage* create(const ButtonPictures& pictures, Handler handler = {});

    virtual bool initWithNormalImage(const ButtonPictures& pictures, Handler handler);
    bool initWithTarget(const ButtonPictures& pictures, Handler handler);
    /// Changes the look and keeps everything else.
    void setPictures(const ButtonPictures& pictures);

protected:
    virtual Node* makePicture(const std::string& frame) const;
};

}  // namespace dusk
