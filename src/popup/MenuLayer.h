#pragma once

#include "popup/PopUpLayer.h"

namespace dusk {

/// A plain in-battle menu: resume (the popup's close), options, give up and quit.
class MenuLayer : public PopUpLayer {
public:
    static MenuLayer* create(Handler onResume, Handler onOption, Handler onGiveUp, Handler onStopGame);

protected:
    void makePanel() override { setPanel("window_menu.png"); }

private:
    void addEntry(const std::string& textId, Handler handler);
};

}  // namespace dusk
