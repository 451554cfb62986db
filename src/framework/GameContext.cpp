/*
 * Hands out the installed context, which it does not own, or a static base object while there is
 * none.
 */
#include "framework/GameContext.h"

namespace dusk {
namespace {

const GameContext* installed = nullptr;

}  // namespace

const GameContext& GameContext::get() {
    static const GameContext base;
    return installed ? *installed : base;
}

void GameContext::install(const GameContext* context) {
    installed = context;
}

}  // namespace dusk
