#include "engine/actions/Action.h"

#include <algorithm>

namespace dusk {
namespace {

/// Eighteen sixtieths must end an action of 0.3 s, whichever way their sum rounds.
constexpr float timeTolerance = 1e-4f;

}  // namespace

std::optional<float> TimedAction::advance(Node& target, float dt) {
    if (!target_) {
        target_ = &target;
        begin();
    }
    elapsed_ += dt;
    const float beyond = elapsed_ - duration_;
    if (beyond < -timeTolerance) {
        const float progress = elapsed_ > 0 ? elapsed_ / duration_ : 0;
        update(easing_ ? easing_(progress) : progress);
        return std::nullopt;
    }
    update(1);
    return std::max(0.0f, std::min(beyond, dt));
}

void TimedAction::rewind() {
    target_ = nullptr;
    elapsed_ = 0;
}

}  // namespace dusk
