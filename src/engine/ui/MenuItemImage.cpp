/*
 * Makes a sprite from each file name and hands them to `setImages`, where the null from an empty
 * name makes the normal picture stand in.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/sprites/Sprite.h"

namespace dusk {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Handler handler) {
    const auto picture = [](const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); };
    auto* item = makeAutoreleased<MenuItemImage>(std::move(handler));
    item->setImages(picture(normal), picture(selected), picture(disabled));
    return item;
}

}  // namespace dusk
