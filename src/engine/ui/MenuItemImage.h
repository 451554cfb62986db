#pragma once

#include <string_view>

#include "engine/ui/MenuItemSprite.h"

namespace dusk {

/// A button whose pictures are picture files. An empty name leaves that state without a picture of its own.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(std::string_view normal, std::string_view selected, std::string_view disabled = {},
                                 Handler handler = {});
    using MenuItemSprite::MenuItemSprite;
};

}  // namespace dusk
