#pragma once

#include "engine/core/Ref.h"

namespace dusk {

class ExItem;

/// One entry of a list of rewards: an item, which it does not own, or cash.
class RewardItem : public Ref {
public:
    enum class Kind { cash = 0, item = 1 };

    /// Without an item the entry is cash.
    static RewardItem* create(ExItem* item = nullptr) {
        auto* entry = makeAutoreleased<RewardItem>();
        item ? entry->initWithExItem(item) : entry->initWIthCash();
        return entry;
    }
    void initWithExItem(ExItem* item) { item_ = item; }
    void initWIthCash() { item_ = nullptr; }

    Kind getKind() const { return item_ ? Kind::item : Kind::cash; }
    /// Null for cash.
    ExItem* getItem() const { return item_; }

private:
    ExItem* item_ = nullptr;
};

}  // namespace dusk
