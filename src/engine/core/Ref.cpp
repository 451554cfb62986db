#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace dusk {

void Ref::release() const {
    if (--references_ == 0) delete this;
}

namespace autoreleasePool {
namespace {

std::vector<RefPtr<Ref>>& pending() {
    static Immortal<std::vector<RefPtr<Ref>>> objects;
    return *objects;
}

}  // namespace

void add(Ref* object) {
    pending().emplace_back(object);
}

void drain() {
    // One at a time, because a destructor may add to the pool.
    while (!pending().empty()) {
        const RefPtr<Ref> last = std::move(pending().back());
        pending().pop_back();
    }
}

}  // namespace autoreleasePool
}  // namespace dusk
