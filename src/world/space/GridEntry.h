#pragma once

#include <cstdint>

#include "data/words/ObjectWords.h"
#include "world/space/FieldPoint.h"

namespace dusk {

class GameObject;

/// What the searches read of every object that they pass over, kept beside it in its grid cell so that they touch
/// the object itself only for those that come near enough. The object keeps it up to date as these stats change.
struct GridEntry {
    GameObject* object = nullptr;
    FieldPoint position;
    float size = 0;
    float team = 0;
    float fly = 0;
    int id = 0;  ///< The order of the cell.
    std::uint8_t typeCode = 0;
    bool gone = false;       ///< Dead or finished.
    bool unnoticed = false;  ///< Asleep or frozen, which hides it from every search.
    bool hidden = false;     ///< Seen only by those who see hidden objects.

    GameObjectType::Type type() const { return static_cast<GameObjectType::Type>(typeCode); }
};

}  // namespace dusk
