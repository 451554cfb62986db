/*
 * Gives a shot a random offset, trailing behind and shifted sideways and in height, whose bounds
 * depend on the kind.
 */
#include "world/skills/SpectacleShot.h"

#include "engine/core/Random.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

struct Scatter {
    float lag;  ///< How far a shot may trail behind.
    float width;
    float height;
    float leastLag = 0;
    float lift = 0;
};

constexpr Scatter scatterOf(int kind) {
    switch (kind) {
        case 2: return {.lag = 10, .width = 3, .height = 3};
        case 3: return {.lag = 15, .width = 5, .height = 5};
        // Puts a shot 5 to 20 behind and between 5 below and 25 above its spot, while kind 3 stays
        // within 15 behind and 5 either way.
        case 8: return {.lag = 15, .width = 5, .height = 15, .leastLag = 5, .lift = 10};
        default: return {.lag = 17.5f, .width = 7, .height = 7};
    }
}

}  // namespace

void modifySpectacleShot(GameObject* object, int kind) {
    if (kind == 1) return;
    const Scatter scatter = scatterOf(kind);
    object->spectacleOffset = {.x = -scatter.leastLag - scatter.lag * random::unit(),
                               .y = scatter.width * random::signedUnit(),
                               .z = scatter.lift + scatter.height * random::signedUnit()};
}

}  // namespace dusk
