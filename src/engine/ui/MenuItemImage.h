#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace dusk {

/// A button whose pictures are picture files. An empty name leaves that state without a picture of its own.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = {}, Handler handler = {});
    using MenuItemSprite::MenuItemSprite;
};

}  // namespace dusk
