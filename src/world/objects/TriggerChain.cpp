/*
 * Each scope lifts one shared depth above both its surroundings and the link it resumes, and
 * restores it on leaving; `admits` compares that depth with the limit.
 */
#include "world/objects/TriggerChain.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace dusk {

TriggerChain::Scope::Scope(TriggerChain& chain, int depth) : chain_(chain), outerDepth_(chain.depth_) {
    chain_.depth_ = std::max(depth, outerDepth_) + 1;
}

TriggerChain::Scope::~Scope() {
    chain_.depth_ = outerDepth_;
    if (outerDepth_ == 0) chain_.cut_ = false;
}

bool TriggerChain::admits() {
    if (depth_ >= maxDepth) cut();
    return !cut_;
}

void TriggerChain::cut() {
    if (!cut_) logInfo("Skills or effects trigger each other in a circle; the chain is cut");
    // With no scope open nothing would clear the flag later, so it stays false at depth 0.
    cut_ = depth_ > 0;
}

}  // namespace dusk
