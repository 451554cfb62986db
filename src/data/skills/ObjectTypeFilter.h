#pragma once

#include "data/words/ObjectWords.h"

namespace dusk {

/// The object types that a skill or effect spares ("-building") or is confined to ("@hero").
class ObjectTypeFilter {
public:
    void addExcept(GameObjectType::Type type) { except_ |= bit(type); }
    void addOnly(GameObjectType::Type type) {
        if (!hasOnly()) firstOnly_ = type;
        only_ |= bit(type);
    }

    bool isExcepted(GameObjectType::Type type) const { return (except_ & bit(type)) != 0; }
    bool hasOnly() const { return only_ != 0; }
    bool isOnly(GameObjectType::Type type) const { return (only_ & bit(type)) != 0; }
    /// The "only" type that was named first; `none` when there are none.
    GameObjectType::Type firstOnly() const { return firstOnly_; }

    /// The "only" types decide when there are any; otherwise every type passes that is not excepted.
    bool accepts(GameObjectType::Type type) const { return hasOnly() ? isOnly(type) : !isExcepted(type); }

private:
    static unsigned bit(GameObjectType::Type type) { return 1u << type; }

    unsigned except_ = 0;
    unsigned only_ = 0;
    GameObjectType::Type firstOnly_ = GameObjectType::none;
};

}  // namespace dusk
