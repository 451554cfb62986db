/*
 * Defines the shared table of backgrounds and looks one up by name.
 */
#include "data/stages/Background.h"

namespace dusk {

NameMap<Background> Background::allBackgroundMap;

const Background* Background::getBackground(std::string_view name) {
    return findByName(allBackgroundMap, name);
}

}  // namespace dusk
